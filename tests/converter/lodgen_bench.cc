// Benchmark: converts generated modules of growing size and reports time and
// peak memory of each lodgen run (through /usr/bin/time). Not a test: run it
// by hand, `lodgen_bench [megabytes...]` (default 1 and 8).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/converter/muf_builder.h"

namespace {

// A module with one section of `size` bytes at 0, in LD records of 32.
void WriteModule(const std::string& path, uint32_t size) {
  std::ofstream out(path, std::ios::binary);
  out << muf::Header(0, size);
  std::vector<uint8_t> piece(32);
  for (uint32_t at = 0; at < size; at += 32) {
    // The last piece is cut to what is left; with whole megabytes it is 32 bytes like the others.
    piece.resize(std::min<uint32_t>(32, size - at));
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // The product alone would repeat every 256 bytes; the term at >> 12 changes the pattern with
      // each 4096.
      piece[i] = static_cast<uint8_t>((at + i) * 7 + (at >> 12));
    }
    out << (at == 0 ? muf::At(0, piece) : muf::Continue(piece));
  }
  out << muf::End();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint32_t> sizes;
  // Megabytes become bytes by the shift, which fits 32 bits up to 4095.
  for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<uint32_t>(std::atoi(argv[i])) << 20);
  if (sizes.empty()) sizes = {1u << 20, 8u << 20};
  char pattern[] = "/tmp/lodgen-bench-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable array.
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string dir = pattern;
  const std::string lodgen = LODGEN_PATH;
  const std::vector<std::pair<std::string, std::string>> runs = {
      {"raw binary (stream)", "/b /n"},
      {"hex text (stream)", "/h /n"},
      {"Intel, unsorted", "/i /u"},
      {"Motorola S3, unsorted", "/m /u"},
  };
  std::printf("%-10s %-12s %-24s %10s %12s %12s\n", "image", "module", "output", "seconds",
              "max RSS KB", "output MB");
  for (uint32_t size : sizes) {
    const std::string module = dir + "/big.muf";
    WriteModule(module, size);
    const auto moduleBytes = std::filesystem::file_size(module);
    for (const auto& [what, options] : runs) {
      // Old outputs go first, so that the size measured below belongs to this run and not to the
      // one before it.
      std::filesystem::remove(dir + "/big.bin");
      std::filesystem::remove(dir + "/big.hex");
      std::filesystem::remove(dir + "/big.frs");
      // The time goes to its own file, apart from lodgen's console. With /dev/null as input, a
      // question meets the end of input instead of waiting for somebody to type.
      std::string command = "cd " + dir + " && /usr/bin/time -f '%e %M' -o time.txt " + lodgen +
                            " big " + options + " > console.txt 2>&1 < /dev/null";
      if (std::system(command.c_str()) != 0) {
        std::printf("%s failed\n", what.c_str());
        continue;
      }
      double seconds = 0;
      long rss = 0;
      if (FILE* f = std::fopen((dir + "/time.txt").c_str(), "r")) {
        // A time file that does not hold both numbers shows as -1 KB.
        if (std::fscanf(f, "%lf %ld", &seconds, &rss) != 2) rss = -1;
        std::fclose(f);
      }
      uint64_t outBytes = 0;
      // The format decides the extension. As all three names were removed before the run, the one
      // that exists now is the output.
      for (const char* name : {"/big.bin", "/big.hex", "/big.frs"}) {
        if (std::filesystem::exists(dir + name)) outBytes = std::filesystem::file_size(dir + name);
      }
      std::printf("%-10s %-12s %-24s %10.2f %12ld %12.1f\n",
                  (std::to_string(size >> 20) + " MB").c_str(),
                  (std::to_string(moduleBytes >> 20) + " MB").c_str(), what.c_str(), seconds, rss,
                  static_cast<double>(outBytes) / (1 << 20));
    }
  }
  std::filesystem::remove_all(dir);
  return 0;
}
