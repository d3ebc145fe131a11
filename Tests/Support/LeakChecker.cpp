// Under the leak checker. The font library that draws the text in pictures keeps its caches for as long as
// the process lives and never frees them, so what it holds at the end is no leak of ours.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
