; inserted
	.8 7
	.8 1 2
