/*
 * Draws the enabled renderers through a camera, into the window or into a texture. BeginFrame
 * resets the counters and makes the GL device when there is none yet, so it must run before
 * DrawWorld draws a camera or DrawToTexture is called. Both have Collect fill the painter's one
 * list and paint it before another camera is collected. Targets are kept per camera and reused
 * from frame to frame.
 */
#include "engine/render/Graphics.h"

#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/passes/ViewPainter.h"

#include <list>

namespace engine {

namespace {

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a name to judge by, the lower quality is assumed.
    if (!name) return true;
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"}, [name](const char* mark) {
        return std::string_view(name).find(mark) != std::string_view::npos;
    });
}

/// The targets that one camera is drawn into.
class Surface {
public:
    // The painter draws into the multisampled target if there is one, and the copy resolves it
    // into the picture. Callers thus get a plain picture either way.
    const gl::RenderTarget& Paint(ViewPainter& painter, glm::ivec2 size, bool isMultisampled) {
        Fit(_picture, size, gl::RenderTarget::Kind::Picture);
        if (isMultisampled) {
            Fit(_multisampled, size, gl::RenderTarget::Kind::Multisampled);
            painter.Paint(_multisampled->Id(), size);
            _multisampled->CopyTo(_picture->Id());
        } else {
            // Frees the samples once multisampling is off, rather than keeping them for a later
            // switch.
            _multisampled.reset();
            painter.Paint(_picture->Id(), size);
        }
        return *_picture;
    }

private:
    static void Fit(std::optional<gl::RenderTarget>& target, glm::ivec2 size, gl::RenderTarget::Kind kind) {
        // The kind is not compared, because each of the two members is always fitted with the same
        // one.
        if (!target || target->Size() != size) target.emplace(size, kind);
    }

    std::optional<gl::RenderTarget> _picture;
    std::optional<gl::RenderTarget> _multisampled;
};

}  // namespace

struct Graphics::Device {
    struct CameraSurface {
        Ref<const Camera> Owner;
        Surface Targets;
    };

    explicit Device(DrawCounters& counters) : Painter(counters) {}

    // Finds the camera's targets by its address, or adds an empty set at its first use.
    Surface& SurfaceOf(const Camera& camera) {
        const auto found =
            std::ranges::find(Surfaces, &camera, [](const CameraSurface& surface) { return surface.Owner.Get(); });
        return (found != Surfaces.end() ? *found : Surfaces.emplace_back(camera)).Targets;
    }

    ViewPainter Painter;
    // A list, because DrawToTexture returns a texture held in here: adding or removing other
    // cameras must not move it.
    std::list<CameraSurface> Surfaces;
};

Graphics::Graphics() {
    World::At(Phase::BeforeDraw).Subscribe(this, &Graphics::BeginFrame);
    World::At(Phase::DrawWorld).Subscribe(this, &Graphics::DrawWorld);
    // The window, and the context with it, may be a system that ends before this one.
    World::Current().TearingDown.Subscribe(this, [this] { _device.reset(); });
}

Graphics::~Graphics() = default;

void Graphics::Add(Renderer& renderer) {
    renderer._place = _renderers.size();
    _renderers.push_back(&renderer);
}

// Moves the last renderer into the gap, so removal takes constant time but changes the order. With
// places 0, 1 and 2, removing 0 puts the renderer from 2 there. The renderer must be in the list;
// if it is the last one, the first two lines change nothing.
void Graphics::Remove(Renderer& renderer) {
    _renderers.back()->_place = renderer._place;
    _renderers[renderer._place] = _renderers.back();
    _renderers.pop_back();
}

void Graphics::BeginFrame() {
    // Assigned in place, since the device was given a reference to this very object.
    _counters = {};
    if (!_device) {
        // Asking GL for its name needs a current context, so this waits for a drawn frame instead
        // of happening in the constructor.
        _defaultQuality = IsSoftwareRenderer() ? 0 : 1;
        _device = std::make_unique<Device>(_counters);
    }
    // Drops the targets of cameras that have been destroyed since the last frame.
    _device->Surfaces.remove_if([](const Device::CameraSurface& surface) { return !surface.Owner; });
}

void Graphics::DrawWorld() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        const Color background = Lighting().Background;
        glClearColor(background.R, background.G, background.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const glm::ivec2 size(Screen::Get().Size());
    // Read before any painting, which may bind other framebuffers; the window's need not be 0.
    const GLuint window = gl::BoundFramebuffer();
    Collect(*camera, size);
    if (Quality() == 0) {
        // Whoever lowers the quality wants the memory of the multisampled targets back too.
        _device->SurfaceOf(*camera) = {};
        _device->Painter.Paint(window, size);
    } else {
        // Samples resolve only into a target of their own format, which the window's need not be.
        _device->SurfaceOf(*camera).Paint(_device->Painter, size, true).CopyTo(window);
    }
}

const gl::Texture& Graphics::DrawToTexture(const Camera& camera, glm::ivec2 size) {
    const GLuint framebuffer = gl::BoundFramebuffer();
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);

    // A height of 0 would spoil the aspect ratio that Collect computes.
    size = glm::max(size, 1);
    Collect(camera, size);
    // The texture belongs to this camera's surface: a second call for the same camera draws over
    // it, and one with another size replaces it.
    const gl::RenderTarget& picture = _device->SurfaceOf(camera).Paint(_device->Painter, size, Quality() > 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    return picture.GetTexture();
}

void Graphics::Collect(const Camera& camera, glm::ivec2 size) {
    DrawList& list = _device->Painter.List();
    // A camera's own lighting goes before the scene's. The list is begun before any renderer
    // submits to it.
    list.Begin(camera.ViewFor(static_cast<float>(size.x) / static_cast<float>(size.y)),
               camera.OwnLighting().value_or(SceneLighting::Current()), Quality() > 0);
    const LayerMask layers = camera.Layers();
    for (const Renderer* renderer : _renderers) {
        if (layers.Contains(renderer->Object().GetLayer())) renderer->Submit(list);
    }
}

}  // namespace engine
