/*
 * Paints the frame held in the draw list: the shadow map if there is a sun view, then opaque
 * meshes, ground effects, see-through meshes and effects in the air. What follows the opaque
 * meshes tests depth without writing it, so it relies on the depth they left. The list must be
 * filled before Paint, which sorts its contents in place.
 */
#include "engine/render/passes/ViewPainter.h"

namespace engine {

// The atlas texture is made from the list's pixels, so _list has to stay declared before
// _effectAtlas: members are constructed in the order of declaration.
ViewPainter::ViewPainter(DrawCounters& counters)
    : _counters(counters), _meshPainter(counters), _effectAtlas(_list._atlas.Pixels()) {
    _effectLayout.Attach(_effectVertices, sizeof(EffectVertex),
                         {{0, 3, offsetof(EffectVertex, Position)},
                          {1, 2, offsetof(EffectVertex, Uv)},
                          {2, 4, offsetof(EffectVertex, Rgba), GL_UNSIGNED_BYTE}});
}

void ViewPainter::Paint(GLuint framebuffer, glm::ivec2 size) {
    _meshPainter.ReleaseUnused();
    // glClear obeys the scissor and the depth mask, so both are set before any clearing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    if (_list.Sun())
        PaintShadowMap();
    else
        _shadowMap.reset();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    const Color& background = _list.GetLighting().Background;
    // The background is multiplied by its alpha, to match the blending of the effects.
    glClearColor(background.R * background.A, background.G * background.A, background.B * background.A, background.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshPainter.DrawOpaque(_list._meshes, _list);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    PaintEffects(_list._groundEffects);
    // PaintEffects leaves culling off, even for an empty batch.
    glEnable(GL_CULL_FACE);
    _meshPainter.DrawBlended(_list._meshes, _list);
    PaintEffects(_list._airEffects);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // With no vertex array bound, index buffers bound later cannot change the last one used here.
    glBindVertexArray(0);
}

void ViewPainter::PaintShadowMap() {
    // The map is kept from frame to frame until Paint meets a list without a sun view.
    if (!_shadowMap) _shadowMap.emplace(glm::ivec2(SunView::MapSize), gl::RenderTarget::Kind::Depth);
    _shadowMap->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    _meshPainter.DrawDepth(_list._shadowCasters, *_list.Sun());
    _shadowMap->GetTexture().Bind(MeshPainter::ShadowMapUnit);
    // Textures loaded during the mesh passes must not replace the shadow map in its unit.
    glActiveTexture(GL_TEXTURE0);
}

void ViewPainter::PaintEffects(EffectBatch& batch) {
    glDisable(GL_CULL_FACE);
    const std::vector<uint32_t>& indices = batch.SortIndices();
    if (indices.empty()) return;

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _effectProgram.Use();
    _effectProgram.Set("viewProjection", _list.GetView().ViewProjection);
    _effectAtlas.Bind();
    // The layout is bound before the uploads because the index buffer binding is part of it.
    _effectLayout.Bind();
    _effectVertices.Upload(batch.Vertices());
    _effectIndices.Upload(indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    _counters.CountDraw(indices.size() / 3);
}

}  // namespace engine
