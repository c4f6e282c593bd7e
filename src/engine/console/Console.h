#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/World.h"

namespace engine {

/// Thrown by a command to refuse its arguments; the console prints the reason.
struct ConsoleRefusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The debug console's commands: typed arguments, completion and help. DebugOverlay is its screen.
class Console : public System {
public:
    struct Description {
        std::string Name;
        std::string Group;
        std::string Text;
        std::vector<std::string> Parameters;
    };

    Console();
    static Console& Get() { return World::Get<Console>(); }

    /// Adds a command for as long as its owner lives. Arguments may be int, float, bool and named enumerations:
    /// `Register<CountableItemId, float>(this, {"Append", "Resources", "...", {"type", "n"}}, callback)`.
    template <class... Args, class Callback>
    void Register(const Tracked* owner, Description description, Callback callback) {
        const auto run = [callback]([[maybe_unused]] std::span<const std::string> words) {
            [[maybe_unused]] size_t next = 0;
            // Braces parse from left to right, and all of it before the command changes anything.
            std::apply(callback, std::tuple<Args...>{Parse<Args>(words[next++])...});
        };
        _commands.push_back({owner->GetLifeline(), std::move(description), {Choices<Args>()...}, run});
    }

    /// Runs one line. A wrong one is answered with a warning and gives false.
    bool Execute(std::string_view line);
    /// The lines that this one can be completed to.
    std::vector<std::string> Complete(std::string_view line) const;

    /// Whether the frame-rate and memory overlay shows.
    bool ShowsStats = false;

private:
    struct Command {
        Lifeline Owner;
        Description About;
        /// For each argument, the words it can be; none for a number.
        std::vector<std::vector<std::string>> Choices;
        std::function<void(std::span<const std::string>)> Run;
    };

    template <class T>
    static T Parse(const std::string& word) {
        if constexpr (NamedEnum<T>) {
            if (const auto value = ParseEnum<T>(word)) return *value;
            throw ConsoleRefusal(fmt::format("'{}' is not one of {}", word, EnumTable::Of<T>().ListNames()));
        } else {
            T value{};
            ParseInto(word, value);
            return value;
        }
    }

    template <class T>
    static std::vector<std::string> Choices() {
        std::vector<std::string> words;
        if constexpr (NamedEnum<T>) {
            for (const auto& member : EnumTable::Of<T>().Members()) words.push_back(member.Name);
        } else if constexpr (std::same_as<T, bool>) {
            words = {"false", "true"};
        }
        return words;
    }

    static void ParseInto(const std::string& word, int& value);
    static void ParseInto(const std::string& word, float& value);
    static void ParseInto(const std::string& word, bool& value);
    static std::string Usage(const Command& command);

    const Command* Match(std::string_view line) const;
    void PrintHelp() const;

    std::deque<Command> _commands;
};

}  // namespace engine
