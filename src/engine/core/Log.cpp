#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Event.h"

namespace engine::Log {

namespace {

/// Made at first use, so that at exit it goes before the table of lifelines that its subscriptions consult.
Event<LogLevel, std::string_view>& Written() {
    static Event<LogLevel, std::string_view> written;
    return written;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    constexpr std::array Labels{"info", "warning", "error"};
    std::fputs(fmt::format("[{}] {}\n", Labels[static_cast<size_t>(level)], text).c_str(), stderr);
    Written().Raise(level, text);
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Write(LogLevel::Error, exception.what());
    } catch (...) {
        Write(LogLevel::Error, "Unknown exception");
    }
}

void Listen(const Tracked* owner, std::function<void(LogLevel, std::string_view)> listener) {
    Written().Subscribe(owner, std::move(listener));
}

}  // namespace engine::Log
