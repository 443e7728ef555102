/* Preloaded into the sanitizer run only. Mesa unloads its driver when the
 * last GL context goes; the leak report made at exit then cannot name the
 * library a leak came from ("<unknown module>"), so neither the report nor a
 * suppression can tell the driver's own one-time allocations from ours.
 * Keeping every library loaded keeps their names. */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
