/*
 * Draws queued meshes with instancing, one GL call for each batch, into a shadow map or into the
 * picture. DrawDepth uses a single program, while DrawOpaque and DrawBlended send each batch
 * through UseMaterial, which picks or builds the shader variant, and then through Draw. Meshes,
 * textures and programs are cached when first needed. _preparedProgram lets batches in a row share
 * their scene uniforms, so each of the two colour passes starts by resetting it.
 */
#include "engine/render/passes/MeshPainter.h"

#include "engine/data/Files.h"
#include "engine/render/ColorVectors.h"

namespace engine {

namespace {

/// A vertex as mesh.vert takes it.
struct PackedVertex {
    Vec3 Position;
    Vec4 NormalAndEmission;
    glm::u8vec4 Rgba;
    Vec2 Uv;
    Vec3 BlendOffset;
};

void SetSceneUniforms(const gl::Program& program, const DrawList& list) {
    const View& view = list.GetView();
    const Lighting& lighting = list.GetLighting();
    program.Set("viewProjection", view.ViewProjection);
    program.Set("towardsSun", -glm::normalize(lighting.SunDirection));
    program.Set("sunColor", Rgb(lighting.SunColor));
    program.Set("skyColor", Rgb(lighting.SkyColor));
    program.Set("bounceColor", Rgb(lighting.BounceColor));
    if (list.Sun()) {
        program.Set("sunViewProjection", list.Sun()->ViewProjection);
        program.Set("shadowTexelSize", list.Sun()->TexelSize);
        program.Set("shadowMap", MeshPainter::ShadowMapUnit);
    }
    if (lighting.Fog) {
        // The dot product of this plane with (point, 1) is the point's depth: looking along z from
        // z = 10, the origin has depth -10, and a point at z = 30 gets 30 - 10 = 20.
        program.Set("depthPlane", Vec4(view.Forward, view.DepthOf(Vec3(0))));
        program.Set("fogRange", Vec2(lighting.Fog->Start, lighting.Fog->End));
        program.Set("fogColor", Rgb(lighting.Fog->Tint));
    }
}

}  // namespace

MeshPainter::LoadedMesh::LoadedMesh(const MeshPtr& mesh) : Source(mesh) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh->Data().Vertices.size());
    for (const Vertex& vertex : mesh->Data().Vertices)
        packed.push_back(
            {vertex.Position, {vertex.Normal, vertex.Emission}, vertex.Rgba, vertex.Uv, vertex.BlendOffset});

    Layout.Attach(Vertices, sizeof(PackedVertex),
                  {{0, 3, offsetof(PackedVertex, Position)},
                   {1, 4, offsetof(PackedVertex, NormalAndEmission)},
                   {2, 4, offsetof(PackedVertex, Rgba), GL_UNSIGNED_BYTE},
                   {3, 2, offsetof(PackedVertex, Uv)},
                   {4, 3, offsetof(PackedVertex, BlendOffset)}});
    // ModelRows is three columns of four floats, so it takes slots 5, 6 and 7, each holding one
    // row of the model matrix.
    Layout.Attach(Instances, sizeof(MeshInstance),
                  {{5, 4, offsetof(MeshInstance, ModelRows)},
                   {6, 4, offsetof(MeshInstance, ModelRows) + sizeof(Vec4)},
                   {7, 4, offsetof(MeshInstance, ModelRows) + 2 * sizeof(Vec4)},
                   {8, 4, offsetof(MeshInstance, Tint)},
                   {9, 4, offsetof(MeshInstance, Flash)},
                   {10, 1, offsetof(MeshInstance, BlendWeight)}},
                  1);
    Vertices.Upload(packed, GL_STATIC_DRAW);
    // OpenGL keeps the index buffer binding in the bound vertex array, so this belongs after the
    // layout has been set up.
    Indices.Upload(mesh->Data().Indices, GL_STATIC_DRAW);
}

void MeshPainter::DrawDepth(MeshQueue& casters, const SunView& sun) {
    if (!_depthProgram) _depthProgram.emplace("shadow");
    _depthProgram->Use();
    _depthProgram->Set("viewProjection", sun.ViewProjection);
    for (const MeshQueue::Batch& batch : casters.Batches()) Draw(batch);
}

void MeshPainter::DrawOpaque(MeshQueue& meshes, const DrawList& list) {
    // Other programs may have been used since the last pass, and the view and light may have
    // changed. Without the reset, the first batch could skip Use and draw with old uniforms.
    _preparedProgram = nullptr;
    // What casts no shadow is mostly ground. Drawn last, its covered pixels are never shaded.
    for (const bool castsShadow : {true, false}) {
        for (const MeshQueue::Batch& batch : meshes.Batches()) {
            if (batch.Material.Blend != Blending::Opaque || batch.Material.CastsShadow != castsShadow) continue;
            UseMaterial(batch, list);
            Draw(batch);
        }
    }
}

void MeshPainter::DrawBlended(MeshQueue& meshes, const DrawList& list) {
    const auto depthOf = [&](const MeshInstance& instance) {
        // A vector on the left is multiplied with each row in turn, and (0, 0, 0, 1) picks the
        // fourth number of each: the instance's position.
        return list.GetView().DepthOf(Vec4(0, 0, 0, 1) * instance.ModelRows);
    };
    std::vector<const MeshQueue::Batch*> batches;
    for (MeshQueue::Batch& batch : meshes.Batches()) {
        if (batch.Material.Blend == Blending::Opaque) continue;
        // This reorders the queue's own instances, since Draw uploads them as they stand.
        std::ranges::sort(batch.Instances, std::greater(), depthOf);
        batches.push_back(&batch);
    }
    // The front instance is now the furthest of its batch, and there is at least one, because Add
    // creates a batch together with its first instance. A batch with depths 30 and 5 goes before
    // one at 20.
    std::ranges::sort(batches, std::greater(), [&](const auto* batch) { return depthOf(batch->Instances.front()); });

    _preparedProgram = nullptr;
    for (const MeshQueue::Batch* batch : batches) {
        // Additive batches leave the framebuffer's alpha as it is. The others build up coverage:
        // alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        if (batch->Material.Blend == Blending::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        UseMaterial(*batch, list);
        Draw(*batch);
    }
}

void MeshPainter::ReleaseUnused() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.expired(); });
}

void MeshPainter::UseMaterial(const MeshQueue::Batch& batch, const DrawList& list) {
    const Material& material = batch.Material;
    // The list is also the key of the program cache, so the names must be added in a fixed order.
    // The same names in another order would build a second program.
    std::vector<std::string> defines;
    if (!material.Texture.empty()) defines.emplace_back("TEXTURED");
    if (list.Sun() && material.IsLit) defines.emplace_back("SHADOWED");
    if (list.GetLighting().Fog && material.Blend != Blending::Additive) defines.emplace_back("FOGGY");
    // One instance with a weight is enough to switch the whole batch, as a draw call has a single
    // program.
    if (std::ranges::any_of(batch.Instances, [](const MeshInstance& instance) { return instance.BlendWeight != 0; }))
        defines.emplace_back("BLEND_SHAPE");

    // The program is built only if the key is new. Entries of a std::map do not move, so
    // _preparedProgram stays valid as more are added.
    const gl::Program& program = _programs.try_emplace(defines, "mesh", defines).first->second;
    if (std::exchange(_preparedProgram, &program) != &program) {
        program.Use();
        SetSceneUniforms(program, list);
    }
    // This differs between materials that share a program, so it is set for every batch and not
    // with the scene uniforms.
    program.Set("unlit", material.IsLit ? 0.0f : 1.0f);
    if (!material.Texture.empty()) LoadTexture(material.Texture).Bind();
}

const gl::Texture& MeshPainter::LoadTexture(const std::string& name) {
    auto found = _textures.find(name);
    if (found == _textures.end()) {
        found = _textures.try_emplace(name, Bitmap::Load(AssetPath("sprites/" + name + ".png")), true).first;
        found->second.SetRepeating();
    }
    return found->second;
}

void MeshPainter::Draw(const MeshQueue::Batch& batch) {
    // Vertices and indices are uploaded once, when the entry is made. The instance buffer is
    // shared by all batches of the mesh and is refilled for each draw.
    LoadedMesh& mesh = _meshes.try_emplace(batch.Mesh.get(), batch.Mesh).first->second;
    mesh.Layout.Bind();
    mesh.Instances.Upload(batch.Instances);
    // Mirroring reverses the winding of the triangles. Without the switch, culling would remove
    // the sides that face the camera.
    glFrontFace(batch.IsMirrored ? GL_CCW : GL_CW);
    const Mesh& data = batch.Mesh->Data();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(data.Indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.Instances.size()));
    _counters.CountDraw(data.TriangleCount() * batch.Instances.size());
}

}  // namespace engine
