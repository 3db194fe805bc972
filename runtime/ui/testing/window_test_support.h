#pragma once

namespace rt::testing {

// Runs what is queued: posted events, queued calls, and the deletion of closed windows.
void processEvents();

// Closes every open window without asking closequery, and deletes them: the clean slate
// between tests.
void closeAllWindows();

} // namespace rt::testing
