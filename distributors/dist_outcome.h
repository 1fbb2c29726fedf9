// What a file operation of the distributors list reports: done, or failed with
// the platform's words for the reason. Nothing in this layer throws or shows
// anything; the windows turn a failure into their message.
#pragma once

#include <string>
#include <utility>

namespace tav {

struct Outcome {
    bool done = false;
    std::string reason; // the platform's text ("No such file or directory") when not done

    explicit operator bool() const { return done; }
    static Outcome Done() { return {true, {}}; }
    static Outcome Failed(std::string reason) { return {false, std::move(reason)}; }
};

} // namespace tav
