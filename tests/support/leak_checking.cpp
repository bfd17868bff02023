#ifdef __SANITIZE_ADDRESS__

// The GL driver is unloaded when the display closes, and what its globals still point to would then look like leaks.
// Keeping every library loaded lets the leak check stay on in the tests that draw.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
