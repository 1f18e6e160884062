// Linked into every executable of a build under AddressSanitizer. Its leak check runs when the process ends and looks
// for pointers to each block in the data of the libraries still loaded; a block that only an unloaded library held
// counts as lost, and without that library's name no suppression can match it. Mesa unloads its driver when the last
// window closes, and Qt its plug-ins on the way out, so here no library is ever unloaded.

__attribute__((visibility("default"))) int dlclose(void* library)
{
    (void)library;
    return 0;
}
