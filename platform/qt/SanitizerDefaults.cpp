// The sanitizers' built-in settings for the programs that start Qt, linked only
// into sanitizer builds; ASAN_OPTIONS and LSAN_OPTIONS still override them.

// Qt's platform plugins open system libraries that keep allocations for the
// life of the process (libdbus keeps its connection data); those are not ours,
// and reporting them would make every exit fail. Only leaks whose allocation
// is inside these system libraries are suppressed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// GCC 12's sanitizer runtime can take a stale dynamic TLS range of a thread
// that Qt started for a live one and crash in the leak check at exit; without
// the __tls_get_addr interception it scans only what glibc reports.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
