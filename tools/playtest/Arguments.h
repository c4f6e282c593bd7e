#pragma once

#include <sstream>

#include "engine/math/Vectors.h"

namespace playtest {

/// The words of one command line, taken from the left. A missing or malformed one throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    bool IsEmpty() { return (_words >> std::ws).eof(); }
    bool IsNumberNext() { return !IsEmpty() && (std::isdigit(_words.peek()) || _words.peek() == '-'); }

    std::string Word() {
        std::string word;
        if (!(_words >> word)) throw std::invalid_argument("an argument is missing");
        return word;
    }

    /// All that is left, spaces included.
    std::string Rest() {
        std::string rest = Word(), more;
        std::getline(_words, more);
        return rest + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    double Number(double min, double max) {
        const std::string word = Word();
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        if (*end || !(number >= min && number <= max)) {
            throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", word, min, max));
        }
        return number;
    }

    double Seconds() { return Number(0, 1e7); }

    engine::Vec2 Pair(double limit) {
        const double x = Number(-limit, limit);
        return {x, Number(-limit, limit)};
    }

    /// Passes the last argument through, once it is certain that it was the last.
    template <class T>
    T Last(T value) {
        End();
        return value;
    }

    void End() {
        if (!IsEmpty()) throw std::invalid_argument("too many arguments");
    }

private:
    std::istringstream _words;
};

}  // namespace playtest
