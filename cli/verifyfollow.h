#pragma once

class TBackgroundRun;
class TConsole;

// Follows the read of --verify until it ends: the progress line on a
// terminal once it takes longer than a second, erased at the end; Ctrl+C
// asks the run to stop and waits, a little, for its threads. Returns false
// when it was stopped.
bool FollowDownloadRead(TBackgroundRun& Run, TConsole& Console);
