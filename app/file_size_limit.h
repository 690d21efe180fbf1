#pragma once

// Makes a write past the process's file-size limit (ulimit -f) fail with its reason,
// so that the save reports it and keeps the old file, instead of the signal SIGXFSZ
// ending the editor with the map unsaved. Nothing to do where there is no such signal.
void ignoreFileSizeLimitSignal();
