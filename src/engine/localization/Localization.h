#pragma once

#include "engine/core/World.h"

namespace engine {

/// The texts of assets/locales/<language>/*.json, by key. The first start follows the system's language.
class Localization : public System {
public:
    Localization();
    static Localization& Get() { return World::Get<Localization>(); }

    /// Codes such as "en", in alphabetical order.
    std::vector<std::string> Languages() const;
    const std::string& Language() const { return _language; }
    /// Switches and remembers the language. An unknown one is ignored.
    void SetLanguage(std::string_view language);

    bool HasTerm(std::string_view key) const;
    /// The key's text, with "{0}", "{1}" ... replaced by the arguments. A missing term gives its key and a warning.
    std::string Translate(std::string_view key, const std::vector<std::string>& arguments = {});
    /// Whether the text holds a key that Translate could not find.
    bool ContainsMissingTerm(std::string_view text) const;

    Event<> LanguageChanged;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    void CheckComplete() const;

    std::map<std::string, Terms, std::less<>> _terms;
    std::set<std::string, std::less<>> _missing;
    std::string _language;
};

}  // namespace engine
