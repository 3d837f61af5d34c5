#ifndef TESTS_E2E_EVIDENCE_H
#define TESTS_E2E_EVIDENCE_H

#include <functional>
#include <string>

namespace vostrel {

// Something the game shows once it has taken a key: a log line, a screen.
struct Evidence {
    std::string what;             // for a failure message
    std::function<bool()> shown;  // asked again and again until it holds
};

// Shown as soon as either one is.
Evidence Either(Evidence const& one, Evidence const& other);

}  // namespace vostrel

#endif // TESTS_E2E_EVIDENCE_H
