#include "bench/QuadBound.h"

#include "engine/GraphicCore.h"

#include <SDL/SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// x, y, z, then RGBA, then s, t, r, q.
const int VERTEX_FLOATS = 11;
const int COLOUR_FLOATS = 4;
const GLsizei FEEDBACK_FLOATS = 1 << 22;

bool recording = false;
bool blending = false;  // the blend function last set is the colour-keyed one

template <typename Function>
Function Real(char const* name)
{
    Function function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    if (function == nullptr) {
        std::fprintf(stderr, "no %s in the OpenGL library\n", name);
        std::abort();
    }
    return function;
}

} // namespace

// The sprites bind their frame right before their quad: while recording, each
// binding leaves a marker in the feedback buffer naming the texture and blend.
extern "C" void glBindTexture(GLenum target, GLuint texture)
{
    static auto real = Real<void (*)(GLenum, GLuint)>("glBindTexture");
    if (recording) {
        glPassThrough(static_cast<GLfloat>(texture * 2 + (blending ? 1 : 0)));
    }
    real(target, texture);
}

extern "C" void glBlendFunc(GLenum source, GLenum destination)
{
    static auto real = Real<void (*)(GLenum, GLenum)>("glBlendFunc");
    blending = source == GL_SRC_ALPHA;
    real(source, destination);
}

void QuadBound::Record()
{
    std::vector<GLfloat> feedback(FEEDBACK_FLOATS);
    glFeedbackBuffer(FEEDBACK_FLOATS, GL_3D_COLOR_TEXTURE, feedback.data());
    glRenderMode(GL_FEEDBACK);
    recording = true;
    GraphicCore::GetInstance()->Update();
    recording = false;
    GLint size = glRenderMode(GL_RENDER);
    if (size < 0) {
        std::fprintf(stderr, "the feedback buffer overflowed\n");
        std::abort();
    }
    batches_.clear();
    quads_ = 0;
    Batch* batch = nullptr;
    // Feedback mode reports each quad as the triangles it was cut into; a quad
    // that reached the screen is the first polygon after its sprite's marker.
    bool newQuad = false;
    for (GLint at = 0; at < size;) {
        GLenum token = static_cast<GLenum>(feedback[at++]);
        if (token == GL_PASS_THROUGH_TOKEN) {
            GLuint marker = static_cast<GLuint>(feedback[at++]);
            batch = &BatchFor(marker / 2, marker % 2 == 1);
            newQuad = true;
        } else if (token == GL_POLYGON_TOKEN && batch != nullptr) {
            int count = static_cast<int>(feedback[at++]);
            AddPolygon(*batch, &feedback[at], count);
            at += count * VERTEX_FLOATS;
            quads_ += newQuad;
            newQuad = false;
        } else {
            std::fprintf(stderr, "unexpected feedback token %u\n", token);
            std::abort();
        }
    }
}

QuadBound::Batch& QuadBound::BatchFor(GLuint texture, bool blended)
{
    for (Batch& batch : batches_) {
        if (batch.texture == texture && batch.blended == blended) {
            return batch;
        }
    }
    batches_.push_back({texture, blended, {}, {}});
    return batches_.back();
}

// A clipped quad is a convex polygon: a fan of triangles.
void QuadBound::AddPolygon(Batch& batch, GLfloat const* vertices, int count)
{
    for (int i = 1; i + 1 < count; ++i) {
        for (int corner : {0, i, i + 1}) {
            GLfloat const* vertex = vertices + corner * VERTEX_FLOATS;
            batch.xy.insert(batch.xy.end(), {vertex[0], vertex[1]});
            GLfloat const* st = vertex + 3 + COLOUR_FLOATS;
            batch.st.insert(batch.st.end(), {st[0], st[1]});
        }
    }
}

void QuadBound::Draw()
{
    GraphicCore* graphics = GraphicCore::GetInstance();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, graphics->GetScreenX(), 0, graphics->GetScreenY(), -1, 1);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    for (Batch const& batch : batches_) {
        if (batch.blended) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(GL_ONE, GL_ZERO);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glVertexPointer(2, GL_FLOAT, 0, batch.xy.data());
        glTexCoordPointer(2, GL_FLOAT, 0, batch.st.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.xy.size() / 2));
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    SDL_GL_SwapBuffers();
}
