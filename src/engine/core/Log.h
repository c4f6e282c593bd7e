#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Tracked.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log: standard error, and whoever listens (the debug console, tests, the playtest driver).
namespace Log {

void Write(LogLevel level, std::string_view text);
/// Logs an exception as an error.
void Exception(const std::exception_ptr& error);
/// Calls the listener with every line for as long as its owner lives.
void Listen(const Tracked* owner, std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// Runs a callback so that an exception is logged and ends nothing but the callback.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace engine
