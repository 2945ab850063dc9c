// What the sanitizers need in order to run clean over the graphics driver.

#ifdef __SANITIZE_ADDRESS__

/// A library that is unloaded takes the last pointers to its own lasting allocations with it.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:print_suppressions=0";
}

#endif
