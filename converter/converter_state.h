// LODGEN's state: the settings of one run, the image, the reader, the record
// writer and the driver. Every routine of the converter takes the one
// ConverterRun it works on, so a test makes a fresh one for each case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "converter/object_input.h"

enum OutputFormat : char {
  FormatBinary = 'B',
  FormatHex = 'H',
  FormatIntel = 'I',
  FormatMotorola = 'M',
  FormatExe = 'E',
  FormatTos = 'T',
};

enum LoadMode {
  ImageMode,     // bytes placed in ImageBuffer, written after reading
  StreamMode,    // bytes written at once, addresses must rise
  UnsortedMode,  // Intel/Motorola records cut as the bytes arrive
};

// The choices of one run, from the command line and the questions.
struct ConverterSettings {
  OutputFormat format = FormatBinary;
  bool verbose = false;       // /V: module fields and extra progress texts
  bool unsorted = false;      // /U or answer N: records in arrival order
  bool offsetGiven = false;   // /A
  uint32_t offset = 0;        //   added to every transformed address
  bool maskGiven = false;     // /F
  uint32_t mask = 0;          //   ANDed with every address; size is mask + 1
  uint8_t fillByte = 0;       // /J: value of bytes no record sets
  uint16_t bytesPerLine = 0;  // /L: bytes per text line or record (0..250)
  bool wantHeader = false;    // 256-byte header before binary or hex output
  bool wordSwap = false;      // /WS or /W
  bool wordMirror = false;    // /WM
  bool wrapByte = false;      // /WB
  int sRecordType = 3;        // 1 = S1/S9, 2 = S2/S8, 3 = S3/S7
  int exeStructure = 3;       // DOS executable memory structure 1..3
  uint16_t stackParagraphs = 0;
  uint16_t dataParagraphs = 0;
  bool byteFile = false;  // B, E, T: a file of bytes; H, I, M: text lines
};

inline constexpr uint32_t MaxBufferSize = 65520;
inline constexpr uint32_t MinBufferSize = 4096;

// The gathered code. Addresses are byte addresses after transformation.
struct ImageState {
  uint32_t BufferSize = MaxBufferSize;
  std::vector<uint8_t> ImageBuffer;  // BufferSize bytes once allocated
  bool SectionSeen = false;          // an ASL command was read
  uint32_t FirstAddress = 0;         // address of image byte 0
  uint32_t EndAddress = 0;           // one past the last image byte
  uint32_t ImageLength = 0;          // bytes of the image to write
  uint32_t LoadOffset = 0;           // buffer position of the next data byte
  uint32_t EntryAddress = 0;         // from ASG
  uint32_t MauScale = 1;             // bytes per minimum addressable unit
  uint32_t StreamAddress = 0;        // stream mode: address of the next byte out
  LoadMode mode = ImageMode;
};

struct ReaderState {
  uint8_t ObjectChecksum = 0;  // 7-bit running sum since the last CS
  uint32_t LinesRead = 1;
  int progressCountdown = 10;  // "+" on the console every tenth line end
  bool InCommand = false;
  bool ModuleEnded = false;
  bool checking = false;  // a record is read to be checked: nothing is acted on
};

// Where the output bytes go: kept in `bytes` (tests) or passed on to the
// output file whenever a block has gathered.
struct OutputSink {
  OutputFile file;
  bool toFile = false;
  std::string bytes;
  uint64_t total = 0;  // bytes written so far
};

struct RecordWriterState {
  uint32_t RecordAddress = 0;
  uint16_t RecordCount = 0;  // bytes of the pending record / on the hex line
  uint16_t RecordSum = 0;
  bool headerPending = false;  // the S0 record is due before the next record
  bool refused = false;        // a DOS or TOS check refused to write the program
  uint16_t upperAddress = 0;   // Intel HEX: upper 16 address bits of the records
  std::array<uint8_t, 512> headerBuffer{};
  uint32_t imageBytesOut = 0;  // hex text: "-" after every 256th image byte
};

struct DriverState {
  std::string commandLine;       // options are blanked out as they are used
  bool inCommandLine = true;     // failures show the command line, not a line number
  bool outputNameGiven = false;  // /O
  bool lineLengthGiven = false;  // /L
  char formatLetter = ' ';       // from the command line, blank when none
  char headerAnswer = ' ';       // /N or /Y, blank when none
  bool stackGiven = false;       // /S
  bool dataGiven = false;        // /D
  bool formatAsked = false;
  std::string outputExtension;
  std::string inputName;  // as opened
  std::string outputName;
  int failNumber = -1;     // number of the message ConverterFail reported
  bool hostNames = false;  // a Linux-style command line: the names are host paths
  std::string hostInput;   //   the module ("-": standard input)
  std::string hostOutput;  //   -o, as given
};

struct ConverterRun {
  ConverterSettings settings;
  ImageState image;
  ReaderState reader;
  RecordWriterState writer;
  DriverState driver;
  ObjectInput input;
  OutputSink output;
  Console console;
  std::string progressMarks;  // "+", ".", "-" not yet shown
};

// Fills ImageBuffer with BufferSize copies of fillByte.
void AllocateImageBuffer(ConverterRun& run);
