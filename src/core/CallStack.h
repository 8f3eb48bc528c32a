#pragma once

#include <string>
#include <vector>

/// Who called whom. Capturing is cheap; naming the callers is not, and waits until somebody asks.
class CallStack {
public:
    static CallStack Capture();

    /// One caller a line, the innermost first.
    std::string ToText() const;

private:
    std::vector<void*> addresses_;
};
