#pragma once

namespace content {

inline constexpr std::string_view LoadingScreenTemplate = "Screens/Loading";

/// The loading screen, the consent popup, the curtain and the placeholder video.
void DefineStartupTemplates();

}  // namespace content
