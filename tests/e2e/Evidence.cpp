/*
 * Combines two pieces of evidence into one that holds when either does.
 */
#include "tests/e2e/Evidence.h"

namespace vostrel {

Evidence Either(Evidence const& one, Evidence const& other)
{
    return {one.what + " or " + other.what, [one, other]() { return one.shown() || other.shown(); }};
}

}  // namespace vostrel
