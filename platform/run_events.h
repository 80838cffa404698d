#pragma once
// The one shape of both runs: a run takes its settings, tells whoever started it what happens
// through one events interface, and returns an outcome. The window, the batch tools and the
// tests all observe the same events; messages go out as data (a kind and its values), and the
// Polish text is made where a message is shown.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/passed_over.h"

namespace platform {

// What a run made of one record of an input list.
enum class RecordOutcome : std::uint8_t { Computed, BadRecord, Outside };

// One record, in input order, once its lines are written. Only records that got a line in the
// result list are told (a line that is no record is not).
struct RecordEvent {
    int list = 0;                 // the run's list (KOORDEX: 0; the height run: the task's index)
    std::size_t lineNumber = 0;   // 1 for the list's first line
    RecordOutcome outcome = RecordOutcome::Computed;
    std::string_view name;        // Windows-1250, as the result line writes it
    bool hasPosition = false;     // B, L below are the record's
    long double B = 0, L = 0;     // seconds of arc (KOORDEX: on GRS80 in the input frame)
    bool hasValue = false;        // valueMetres is what the run computed or read for the point
    long double valueMetres = 0;  // height anomaly N or height H, metres
};

// A list the run works on: its place among the run's lists and both paths.
struct ListEvent {
    int list = 0;
    std::string_view inputPath;
    std::string_view resultPath;
};

// What a list was when the run read it: the fingerprint of its lines (ListFingerprint) and
// the number of lines read, both made only when the records are observed, else 0; and what
// the run passed over in it (always counted).
struct ListSummary {
    std::uint64_t fingerprint = 0;
    std::size_t lines = 0;
    PassedOver passedOver;
};

// The fingerprint of a list's lines (without their line ends), line by line in order: a list
// read again later has the same one exactly when its lines are the same.
class ListFingerprint {
public:
    void AddLine(std::string_view line) noexcept {
        for (const char c : line) Mix(static_cast<unsigned char>(c));
        Mix(0x0A);
        ++lines_;
    }
    std::uint64_t value() const noexcept { return hash_; }
    std::size_t lines() const noexcept { return lines_; }

private:
    void Mix(unsigned char byte) noexcept {
        hash_ ^= byte;
        hash_ *= 0x100000001B3ULL;  // 64-bit FNV-1a
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
    std::size_t lines_ = 0;
};

// Every event has a default that ignores it. `Message` is the program's message type.
template <class Message>
class RunEvents {
public:
    virtual ~RunEvents() = default;

    // A step of work before the lists (the height model being read): position of maximum.
    virtual void Progress(int /*position*/, int /*maximum*/) {}
    // The work before the lists is done (the progress window may go).
    virtual void ProgressEnded() {}
    // The list's result list has been created (the run will write it).
    virtual void ListStarted(const ListEvent&) {}
    // The list has been read to its end and its result list closed.
    virtual void ListFinished(const ListEvent&, const ListSummary&) {}
    // True to be told every record (a cost per record): asked once per list.
    virtual bool ObservesRecords() const { return false; }
    virtual void Record(const RecordEvent&) {}
    // A message for the user; returns when it has been acknowledged.
    virtual void Show(const Message&) {}
};

}  // namespace platform
