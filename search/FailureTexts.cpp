/*
 * Rethrows the exception in flight to sort it by type, and turns it into the cause that ends a
 * failed run's sentence.
 */
#include "FailureTexts.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>

std::string FailureCause() {
    try {
        // With no exception being handled, this would end the program through std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return "not enough memory";
    } catch (const std::length_error&) {
        // A list asked to grow past what can be addressed.
        return "not enough memory";
    } catch (const std::system_error& e) {
        // std::thread reports EAGAIN this way. The handler must stand before that of
        // std::exception, its base.
        if (e.code() == std::errc::resource_unavailable_try_again)
            return "a thread could not be started";
        return std::string("an unexpected error (") + e.what() + ")";
    } catch (const std::exception& e) {
        return std::string("an unexpected error (") + e.what() + ")";
    } catch (...) {
        return "an unexpected error";
    }
}

std::string RunFailedText(RunKind kind) {
    return (kind == RunKind::Search ? "The search stopped: " : "Deleting stopped: ") +
           FailureCause() + ".";
}
