#pragma once
// The transformation run: the input list of one frame to the result list of another, with
// the additional lists of the kinds chosen (etrf/list_kinds.h). No window: the main window,
// the command-line tool and the tests all call this and observe its events.
#include "etrf/record_stream.h"
#include "etrf/run_types.h"

namespace etrf {

// Checks the frames (nothing is looked at when one is missing), notes which lists exist,
// checks that the input list exists (nothing is opened when it does not), then replaces the
// result list and the requested additional lists and streams the input list into them.
// A list that cannot be opened, read, created or written stops the run at once: the lists
// opened so far are closed and the outcome is ListFailure with the list's path and the
// system's error code. Before anything is emptied, a list to be written that is no regular
// file (a folder, a pipe, a socket, a device) or is the same file as the input list or
// another list to be written (a hard or symbolic link) stops the run the same way, naming the
// other list; nothing is then changed. The lists are checked by path before any is opened,
// and again on the opened files before any is emptied.
// OutputDecimals outside 3..5 raises std::invalid_argument.
// settings.Stream only decides how the work is spread over threads; the lists written do
// not depend on it.
// `events` hears the input list start and finish, each record when it observes them, and
// at the end the outcome's messages (MessagesOf), in order.
RunOutcome RunTransformation(const RunSettings& settings, RunEvents& events);
// The same, its events unheard.
RunOutcome RunTransformation(const RunSettings& settings);

}  // namespace etrf
