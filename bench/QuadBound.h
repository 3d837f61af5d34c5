#ifndef BENCH_QUADBOUND_H
#define BENCH_QUADBOUND_H

#include <SDL/SDL_opengl.h>

#include <vector>

// The cheapest drawing of one frame pass: the quads it put on the screen, as
// OpenGL's feedback mode saw them clipped to the window, regrouped into one
// vertex array per texture and blend mode. Draws the same pixels' worth of
// texturing without the per-sprite calls; the painter's order is not kept.
class QuadBound {
public:
    // Runs GraphicCore::Update() once in feedback mode and keeps what it drew.
    void Record();
    // One frame of the kept quads: clear, one draw call per batch, swap.
    void Draw();
    int QuadCount() const { return quads_; }
    int BatchCount() const { return static_cast<int>(batches_.size()); }

private:
    struct Batch {
        GLuint texture;
        bool blended;                 // drawn with the alpha blend of a colour-keyed sprite
        std::vector<GLfloat> xy;      // triangles, in window pixels with y upward
        std::vector<GLfloat> st;
    };

    Batch& BatchFor(GLuint texture, bool blended);
    void AddPolygon(Batch& batch, GLfloat const* vertices, int count);

    std::vector<Batch> batches_;
    int quads_ = 0;
};

#endif // BENCH_QUADBOUND_H
