/*
 * Prints an exception that escaped a spawned task instead of passing it on.
 */
#include "runtime/spawn.h"

#include <stdexcept>
#include <string>

#include "runtime/debug_print.h"

namespace runtime::detail {

void reportSpawnFailure(std::exception_ptr error) noexcept {
    try {
        // Rethrowing gives the catch clauses the concrete type to match.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        debugPrint(std::string("[Task] unhandled error: ") + e.what());
    } catch (...) {
        debugPrint("[Task] unhandled error: unknown exception");
    }
}

}  // namespace runtime::detail
