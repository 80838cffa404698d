#pragma once
// The texts a caller shows for a run's outcome, one message box (or line) each, in order.
#include <string>
#include <vector>

#include "etrf/run_types.h"

namespace etrf {

// The messages of an outcome, in the order they are shown: a missing frame or two, a missing
// input list, the end of the run, or the failure.
std::vector<RunMessage> MessagesOf(const RunOutcome& outcome);

// The text shown for a message (UTF-8); a failure is shown as an error.
std::string MessageText(const RunMessage& message);
bool IsFailure(const RunMessage& message) noexcept;

// The texts of MessagesOf(outcome), UTF-8. Completed: " KONIEC OBLICZEŃ" and, only when it
// happened, a line counting the lines skipped and one counting the names cut; a missing
// frame or input list: the fixed notices; ListFailure: one message naming the list, what
// failed and the system's reason in Polish (the common reasons translated, any other as the
// system words it); for a list that is the same file as another list of the run, both lists
// with their paths.
std::vector<std::string> OutcomeMessages(const RunOutcome& outcome);

}  // namespace etrf
