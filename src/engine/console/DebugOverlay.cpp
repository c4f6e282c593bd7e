/*
 * Draws the testers' console and statistics with Dear ImGui and feeds it the game's raw input. In
 * the input phase ReadInput opens or closes the console and runs the line entered earlier; in the
 * overlay phase Draw builds the windows between BeginFrame and EndFrame, which turns ImGui's
 * triangles into canvas batches. The two phases meet in `_isOpen`, which keys and buttons both
 * change, and in `_entered`, which carries a line from drawing to the next input. ImGui counts y
 * downwards and the engine upwards, so positions are flipped both ways.
 */
#include "engine/console/DebugOverlay.h"

#include <imgui.h>

#include "engine/canvas/draw/CanvasRenderer.h"
#include "engine/console/Console.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryUse.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

namespace {

constexpr size_t KeptLines = 500;
constexpr size_t ShownCompletions = 10;
constexpr ImGuiWindowFlags FixedWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;
// KeysDown is indexed by our Key values, so KeyMap must tell ImGui which index stands for each
// editing key.
constexpr std::pair<ImGuiKey, Key> EditingKeys[]{{ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
                                                 {ImGuiKey_UpArrow, Key::Up},     {ImGuiKey_DownArrow, Key::Down},
                                                 {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Backspace, Key::Backspace},
                                                 {ImGuiKey_Tab, Key::Tab},        {ImGuiKey_Space, Key::Space}};

// Shortens the first line to what it shares with each of the others: "Append" and "Apply" leave
// "Ap". The list must not be empty.
std::string CommonStart(const std::vector<std::string>& lines) {
    std::string start = lines.front();
    for (const std::string& line : lines) start.erase(std::ranges::mismatch(start, line).in1, start.end());
    return start;
}

}  // namespace

/// Dear ImGui, fed from our input and drawn through the canvas's batch.
class DebugOverlay::Gui {
public:
    // The context is declared before the font and so made first; BuildFont already needs it for
    // GetIO.
    Gui() : _context(ImGui::CreateContext()), _font(BuildFont()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui saves no window layout to disk.
        io.IniFilename = nullptr;
        for (const auto& [guiKey, key] : EditingKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    }
    ~Gui() { ImGui::DestroyContext(_context); }

    void BeginFrame() const {
        const Vec2 screen = Screen::Get().Size();
        const Input::PointerState& pointer = Input::Get().RawPointer();
        const Input::Devices& devices = Input::Get().RawDevices();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {screen.x, screen.y};
        // ImGui requires a time step above zero, even when two frames share one time.
        io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
        io.MousePos = {pointer.Position.x, screen.y - pointer.Position.y};
        io.MouseDown[0] = pointer.IsDown;
        io.MouseWheel = pointer.Scroll;
        for (size_t key = 0; key < devices.Keys.size(); ++key)
            io.KeysDown[key] = devices.Keys[key] || devices.PressedKeys[key];
        // The ` key toggles the console, so its character must not land in the command line; that
        // frame's other text is dropped with it.
        if (devices.Text.find('`') == std::string::npos) io.AddInputCharactersUTF8(devices.Text.c_str());
        ImGui::NewFrame();
    }

    void EndFrame() const {
        ImGui::Render();
        const Vec2 screen = Screen::Get().Size();
        const ImDrawData& data = *ImGui::GetDrawData();
        Batch& batch = World::Get<CanvasRenderer>().GetBatch();
        for (const ImDrawList* list : std::span(data.CmdLists, static_cast<size_t>(data.CmdListsCount))) {
            std::vector<Batch::Vertex> vertices;
            for (const ImDrawVert& vertex : list->VtxBuffer) {
                // ImGui packs red into the lowest byte, so the shifts bring green, blue and alpha
                // down in turn.
                vertices.push_back({{vertex.pos.x, screen.y - vertex.pos.y},
                                    {vertex.uv.x, vertex.uv.y},
                                    {vertex.col, vertex.col >> 8, vertex.col >> 16, vertex.col >> 24}});
            }
            for (const ImDrawCmd& command : list->CmdBuffer) {
                const ImVec4& clip = command.ClipRect;
                // Flipping swaps the clip's vertical ends: on a 720 high screen, 0 to 504 from the
                // top becomes 216 to 720 from the bottom. The font atlas serves every command, as
                // it also holds the white pixel for filled shapes.
                batch.Add(_font.Id(), {{clip.x, screen.y - clip.w}, {clip.z, screen.y - clip.y}}, vertices,
                          {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
            }
        }
        batch.Flush();
    }

private:
    static Bitmap BuildFont() {
        ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
        // The size is fixed when the Gui is made: 15 pixels up to a screen height of 960, then a
        // 64th of the height.
        fonts.AddFontFromFileTTF(AssetPath("fonts/Play-Bold.ttf").c_str(), std::max(15.f, Screen::Get().Size().y / 64),
                                 nullptr, fonts.GetGlyphRangesCyrillic());
        unsigned char* coverage = nullptr;
        glm::ivec2 size;
        fonts.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
        Bitmap bitmap(size);
        // Coverage goes into all four channels, which is white premultiplied by its alpha: 128
        // gives (128, 128, 128, 128).
        for (glm::u8vec4& pixel : bitmap.Pixels) pixel = glm::u8vec4(*coverage++);
        return bitmap;
    }

    ImGuiContext* _context;
    gl::Texture _font;
};

DebugOverlay::DebugOverlay() {
    World::At(Phase::DrawOverlay).Subscribe(this, &DebugOverlay::Draw);
}

// Defaulted here because unique_ptr can delete a Gui only where the class is complete.
DebugOverlay::~DebugOverlay() = default;

// To be called once: a second ReadInput subscription would undo each toggle in the same frame.
void DebugOverlay::EnableConsole() {
    _hasConsole = true;
    World::At(Phase::Input).Subscribe(this, &DebugOverlay::ReadInput);
    Log::Listen(this, [this](LogLevel level, std::string_view text) {
        // The text is only a view of the writer's string, so the log keeps a copy.
        _log.push_back({level, std::string(text)});
        if (_log.size() > KeptLines) _log.pop_front();
        _hasNewLines = true;
    });
}

void DebugOverlay::ReadInput() {
    const auto wasPressed = [](Key key) { return Input::Get().RawDevices().PressedKeys[static_cast<size_t>(key)]; };
    // The ` key toggles and wins over Escape, which can only close.
    _isOpen = wasPressed(Key::Backquote) ? !_isOpen : _isOpen && !wasPressed(Key::Escape);
    Input::Get().SetCaptured(_isOpen);
    // The line is taken out before it runs, so it runs once even if the command throws.
    if (const auto line = std::exchange(_entered, std::nullopt)) {
        Log::Info("> {}", *line);
        Console::Get().Execute(*line);
    }
}

void DebugOverlay::Draw() {
    // Each frame moves the average by a twentieth: one of 100 ms lifts 16.7 ms to about 20.8. It
    // is kept up while nothing shows, so the figures are settled when they appear.
    _frameTime = Lerp(_frameTime, Time::UnscaledDeltaTime(), 0.05f);
    const bool showsStats = Console::Get().ShowsStats;
    if (!showsStats && !_hasConsole) return;
    // Made at the first frame that needs it, so a game without console or statistics never creates
    // an ImGui context.
    if (!_gui) _gui = std::make_unique<Gui>();
    _gui->BeginFrame();
    if (showsStats) DrawStats();
    if (_hasConsole) _isOpen ? DrawConsole() : DrawConsoleTab();
    _gui->EndFrame();
}

void DebugOverlay::DrawStats() const {
    const Vec2 screen = Screen::Get().Size();
    // The pivot {1, 1} puts the window's lower right corner at this point, and a size of zero
    // below fits it to its text.
    ImGui::SetNextWindowPos({screen.x, screen.y * 0.8f}, ImGuiCond_Always, {1, 1});
    ImGui::SetNextWindowSize({0, 0});
    ImGui::Begin("Stats", nullptr, FixedWindow | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::Text("%.0f fps, %.1f ms", 1 / _frameTime, _frameTime * 1000);
    ImGui::Text("%zu MB, %zu objects", MemoryUse::Measure().Resident >> 20, World::Get<SceneGraph>().ObjectCount());
    ImGui::End();
}

void DebugOverlay::DrawConsoleTab() {
    ImGui::SetNextWindowPos({0, Screen::Get().Size().y * 0.3f});
    ImGui::Begin("Tab", nullptr, FixedWindow | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    _isOpen = ImGui::Button(">_");
    ImGui::End();
}

void DebugOverlay::DrawConsole() {
    const Vec2 screen = Screen::Get().Size();
    const float lineHeight = ImGui::GetTextLineHeightWithSpacing();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, screen.y * 0.7f});
    ImGui::Begin("Console", nullptr, FixedWindow);
    // A negative height leaves that much free below the log, here five lines for the button, the
    // command line and the completions.
    ImGui::BeginChild("Log", {0, -lineHeight * 5});
    for (const Line& line : _log) {
        // In the order of LogLevel, whose value is the index.
        constexpr ImU32 Colors[]{IM_COL32(225, 230, 240, 255), IM_COL32(255, 210, 80, 255),
                                 IM_COL32(255, 110, 100, 255)};
        ImGui::PushStyleColor(ImGuiCol_Text, Colors[static_cast<size_t>(line.Level)]);
        // The text is passed as an argument so that a percent sign in it is not read as a format.
        ImGui::TextWrapped("%s", line.Text.c_str());
        ImGui::PopStyleColor();
    }
    // Scrolls to the end only after new lines, so that a tester can read further up in between.
    if (std::exchange(_hasNewLines, false)) ImGui::SetScrollHereY(1);
    ImGui::EndChild();

    _isOpen = !ImGui::Button("Close");
    ImGui::SameLine();
    DrawCommandLine();
    ImGui::End();
}

void DebugOverlay::DrawCommandLine() {
    // ImGui takes a plain function pointer, so the lambda captures nothing and gets the overlay
    // through UserData.
    const auto edit = [](ImGuiInputTextCallbackData* field) {
        auto& overlay = *static_cast<DebugOverlay*>(field->UserData);
        std::string line;
        if (field->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
            const std::vector completions = Console::Get().Complete(field->Buf);
            if (completions.empty()) return 0;
            // A single match is completed with a space, ready for the next word; several are
            // completed as far as they agree.
            line = completions.size() == 1 ? completions[0] + ' ' : CommonStart(completions);
        } else {
            // A position equal to the history's size means the blank line after the newest entry.
            // With three entries, Up goes from 3 to 2 and shows the last; Down from there empties
            // the field again.
            size_t& position = overlay._historyPosition;
            if (field->EventKey == ImGuiKey_UpArrow && position > 0) --position;
            if (field->EventKey == ImGuiKey_DownArrow && position < overlay._history.size()) ++position;
            if (position < overlay._history.size()) line = overlay._history[position];
        }
        field->DeleteChars(0, field->BufTextLen);
        field->InsertChars(0, line.c_str());
        return 0;
    };

    // Enter ends the editing, so the field takes the focus back, but not while the mouse is held,
    // which would break off a click on a button.
    if (!ImGui::IsAnyItemActive() && !ImGui::IsMouseDown(0)) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    constexpr ImGuiInputTextFlags Flags = ImGuiInputTextFlags_EnterReturnsTrue |
                                          ImGuiInputTextFlags_CallbackCompletion | ImGuiInputTextFlags_CallbackHistory;
    if (ImGui::InputText("##line", _typed.data(), _typed.size(), Flags, edit, this) && _typed[0]) {
        // Only stored here; ReadInput runs it in the next input phase.
        _entered = _history.emplace_back(_typed.data());
        _historyPosition = _history.size();
        _typed = {};
    }

    std::vector completions = Console::Get().Complete(_typed.data());
    // The minimum matters: resizing to ten outright would pad a shorter list with empty strings.
    completions.resize(std::min(completions.size(), ShownCompletions));
    std::string hint;
    for (const std::string& completion : completions) hint += completion + "   ";
    ImGui::TextWrapped("%s", hint.c_str());
}

}  // namespace engine
