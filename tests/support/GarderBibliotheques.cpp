// Linked into the sanitizer builds of the tests: shared libraries stay
// loaded until the process ends. SDL unloads the graphics driver when the
// video shuts down; the leak checker then sees the driver's own allocations
// as coming from an unknown module, which no suppression can name.
extern "C" int dlclose(void*) { return 0; }
