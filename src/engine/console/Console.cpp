/*
 * Finds the command whose name begins a typed line, checks the number of arguments and runs it.
 * Running, completing and listing all read _commands and pass over entries whose owner is no
 * longer alive. A ConsoleRefusal, as the ParseInto overloads throw for a word they cannot read,
 * becomes a warning with the command's usage in Execute; other exceptions from a command are
 * logged there and go no further.
 */
#include "engine/console/Console.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

// Splits at any run of white space, so no word is empty and an argument cannot hold a space.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    // Taking the letter as unsigned keeps bytes above 127 from reaching tolower as negative
    // numbers.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // A text shorter than the start compares unequal, and an empty start fits every text.
    return std::ranges::equal(text.substr(0, start.size()), start, {}, lower, lower);
}

template <class T>
bool ParseNumber(const std::string& word, T& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: from "12abc" from_chars reads 12 and stops early. A number
    // out of range sets the error.
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

Console::Console() {
    Register<>(this, {"Help", "Console", "Lists the commands"}, [this] { PrintHelp(); });
}

bool Console::Execute(std::string_view line) {
    // In a blank line the search returns npos, and the minimum turns that into removing the whole
    // line.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const Command* command = Match(line);
    if (!command) {
        Log::Warning("Unknown command '{}'. Help lists them.", line.substr(0, line.find(' ')));
        return false;
    }

    try {
        const std::vector words = Words(line.substr(command->About.Name.size()));
        // Choices has one entry for each argument, so its size is the exact number of words
        // required.
        if (words.size() != command->Choices.size()) {
            throw ConsoleRefusal(fmt::format("Expected {} arguments, got {}", command->Choices.size(), words.size()));
        }
        command->Run(words);
        return true;
    } catch (const ConsoleRefusal& refusal) {
        Log::Warning("{}. Usage: {}", refusal.what(), Usage(*command));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    return false;
}

std::vector<std::string> Console::Complete(std::string_view line) const {
    std::vector<std::string> lines;
    const Command* matched = Match(line);
    // Until a space follows, even a complete name may be the beginning of a longer one, so names
    // are still offered.
    if (!matched || line.size() == matched->About.Name.size()) {
        for (const Command& command : _commands) {
            if (command.Owner.IsAlive() && StartsWithIgnoringCase(command.About.Name, line)) {
                lines.push_back(command.About.Name);
            }
        }
        return lines;
    }

    // Everything up to the last space is settled, and the rest is the word being typed. In "Give 2
    // Ax" one finished word follows the name Give, so the choices of argument 1 that start with
    // "Ax" are offered.
    const std::string_view done = line.substr(0, line.rfind(' ') + 1);
    const size_t argument = Words(done.substr(matched->About.Name.size())).size();
    if (argument >= matched->Choices.size()) return lines;
    for (const std::string& choice : matched->Choices[argument]) {
        // Each result is a whole line, with the part already typed kept as the user spelled it.
        if (StartsWithIgnoringCase(choice, line.substr(done.size()))) lines.push_back(std::string(done) + choice);
    }
    return lines;
}

void Console::ParseInto(const std::string& word, int& value) {
    if (!ParseNumber(word, value)) throw ConsoleRefusal(fmt::format("'{}' is not a whole number", word));
}

void Console::ParseInto(const std::string& word, float& value) {
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!ParseNumber(word, value) || !std::isfinite(value)) {
        throw ConsoleRefusal(fmt::format("'{}' is not a finite number", word));
    }
}

void Console::ParseInto(const std::string& word, bool& value) {
    value = word == "true" || word == "True" || word == "1";
    if (!value && word != "false" && word != "False" && word != "0") {
        throw ConsoleRefusal(fmt::format("'{}' is neither true nor false", word));
    }
}

std::string Console::Usage(const Command& command) {
    std::string usage = command.About.Name;
    for (const std::string& parameter : command.About.Parameters) usage += " <" + parameter + ">";
    return usage;
}

const Console::Command* Console::Match(std::string_view line) const {
    // A name may hold spaces, so it is looked for at the start of the line rather than split off.
    const auto found = std::ranges::find_if(_commands, [line](const Command& command) {
        const std::string& name = command.About.Name;
        // The name must be followed by a space or the end, so "Helpful" does not run Help. Where
        // several names fit, the earliest in _commands wins.
        return command.Owner.IsAlive() && StartsWithIgnoringCase(line, name) &&
               (line.size() == name.size() || line[name.size()] == ' ');
    });
    return found == _commands.end() ? nullptr : &*found;
}

void Console::PrintHelp() const {
    // The map lists the groups in order of name; within a group the commands keep the order of
    // _commands.
    std::map<std::string, std::string> groups;
    for (const Command& command : _commands) {
        if (!command.Owner.IsAlive()) continue;
        groups[command.About.Group] += fmt::format("\n  {} - {}", Usage(command), command.About.Text);
    }
    for (const auto& [group, commands] : groups) Log::Info("{}:{}", group, commands);
}

}  // namespace engine
