#pragma once

// Asks the X server to repeat a held key by presses alone, with no release between them, on the
// toolkit's own connection: a release then always means that the key went up, however late the
// toolkit reads its events (a loaded machine), and a key held down acts once. On other window
// systems it does nothing.
void RepeatHeldKeysByPressesOnly();
