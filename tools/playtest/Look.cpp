#include "playtest/Look.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"

namespace playtest {

void DescribeGame(Json& reply) {
    reply.Set("scene", World::Get<Scenes>().ActiveName());
    reply.Set("objects", World::Get<SceneGraph>().ObjectCount());
}

std::optional<Vec2> FindButton(std::string_view) {
    return std::nullopt;
}

Vec2 FlipVertically(Vec2 position) {
    return {position.x, Screen::Get().Size().y - position.y};
}

}  // namespace playtest
