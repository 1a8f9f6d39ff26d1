#pragma once
// The renderer's shader sources, written in the subset shared by GLSL 3.30 and GLSL ES 3.00
// (ShaderProgram adds the version and precision lines).
namespace engine::shaders {

extern const char* const litVertex;      // shaded mesh parts
extern const char* const litFragment;
extern const char* const depthVertex;    // the shadow map
extern const char* const depthFragment;
extern const char* const spriteVertex;   // billboards, already placed in world space
extern const char* const spriteFragment;
extern const char* const uiVertex;       // the UI, in window pixels
extern const char* const uiFragment;
extern const char* const edgeVertex;     // edge smoothing of the 3D view: one triangle over the screen
extern const char* const edgeFragment;

}  // namespace engine::shaders
