#include "engine/animation/ClipPlayer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

/// Poses the clip players' models for a drawn frame and puts them back after it, so that drawing never changes the
/// game.
class ClipPoser : public System {
public:
    ClipPoser() {
        World::At(Phase::BeforeDraw).Subscribe(this, &ClipPoser::PoseAll);
        World::At(Phase::DrawOverlay).Subscribe(this, &ClipPoser::Restore);
    }

    void Add(ClipPlayer& player) {
        if (std::exchange(player._isListed, true)) return;
        // A game that is never drawn must not collect dead entries for ever.
        if (_players.size() == _players.capacity()) Prune();
        _players.emplace_back(player);
    }

private:
    struct Placement {
        Ref<SceneObject> Node;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };

    void Prune() {
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) { return !player; });
    }

    void PoseAll() {
        Prune();
        const Camera* camera = Camera::Main();
        const auto view = camera ? std::optional(camera->GetFrustum()) : std::nullopt;
        for (const Ref<ClipPlayer>& player : _players) {
            ModelInstance* model = player->_settings.Model.Get();
            if (!player->IsActiveAndEnabled() || !player->_clip || !model || !model->IsActiveAndEnabled()) continue;
            // What is on a layer that the main camera ignores is there for another camera.
            const bool isOffScreen =
                view && camera->Layers().Contains(model->Object().GetLayer()) && !view->Intersects(ReachOf(*model));
            if (!isOffScreen) Pose(*model, *player->_clip, player->ClipTime());
        }
    }

    /// A generous box, which leaves room for the model's motion and its shadow.
    static Bounds ReachOf(const ModelInstance& model) {
        const SceneObject& root = model.Object();
        const float size = glm::length(model.Source().Merged->LocalBounds().Size() * root.WorldScale());
        return Bounds::Around(root.Position(), Vec3(size));
    }

    void Pose(ModelInstance& model, const Clip& clip, double time) {
        for (const size_t index : model.Source().AnimatedNodes) {
            SceneObject& node = model.Node(index);
            _saved.push_back({node, node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
        }
        _pose.assign(model.Source().Nodes.size(), {});
        clip.Sample(time, _pose);
        model.SetPose(_pose);
    }

    void Restore() {
        for (; !_saved.empty(); _saved.pop_back()) {
            const Placement& saved = _saved.back();
            if (!saved.Node) continue;
            saved.Node->SetLocalPosition(saved.Position);
            saved.Node->SetLocalRotation(saved.Rotation);
            saved.Node->SetLocalScale(saved.Scale);
        }
    }

    std::vector<Ref<ClipPlayer>> _players;
    std::vector<Placement> _saved;
    std::vector<NodePose> _pose;
};

ClipPlayer::ClipPlayer(Settings settings) : _settings(std::move(settings)) {
    if (_settings.DefaultClip.empty()) _settings.DefaultClip = _settings.Model->Source().DefaultClip;
}

void ClipPlayer::Play() {
    if (!_settings.DefaultClip.empty()) Play(_settings.DefaultClip);
}

void ClipPlayer::Play(std::string_view clipName) {
    _clip = &_settings.Model->Source().GetClip(clipName);
    _isRunning = true;
    SetClipTime(0);
    World::Get<ClipPoser>().Add(*this);
}

void ClipPlayer::Stop() {
    SetClipTime(ClipTime());
    _isRunning = false;
}

bool ClipPlayer::IsPlaying() const {
    return _isRunning && (_clip->IsLooping || ClipTime() < _clip->Length);
}

double ClipPlayer::ClipTime() const {
    // A physics step's clock lags behind the frame's.
    return _markedTime + (_isRunning ? std::max(Time::Now() - _markedAt, 0.0) : 0);
}

void ClipPlayer::SetClipTime(double time) {
    _markedTime = time;
    _markedAt = Time::Now();
}

void ClipPlayer::OnEnable() {
    if (!_isRunning) Play();
}

void ClipPlayer::OnDisable() {
    _isRunning = false;
    _clip = nullptr;
}

}  // namespace engine
