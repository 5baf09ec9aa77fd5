// SPDX-License-Identifier: MIT
#include "engine/render/gl/ReferenceDraws.h"

#include <algorithm>

#include "engine/render/gl/GLRenderer.h"

namespace engine::gl {

void ReferenceDraws::clearOnly() {
    mR.mTarget->unbind();
    mR.mGl.Viewport(0, 0, mR.mWindowWidth, mR.mWindowHeight);
    mR.mGl.Disable(GL_SCISSOR_TEST);
    mR.mGl.ClearColor(0, 0, 0, 1);
    mR.mGl.Clear(GL_COLOR_BUFFER_BIT);
}

void ReferenceDraws::fillOneScreen(bool nearest) {
    mR.mTarget->unbind();
    if (!mFill) {
        mFill = std::make_unique<FillReference>(mR.mGl);
    }
    mR.mGl.UseProgram(mR.mProgram);
    mFill->draw(mR.mWindowWidth, mR.mWindowHeight, nearest, mR.mMapLoc, mR.mIndexBuffer);
    mR.mBound = mFill->texture();
    mR.mGl.Enable(GL_BLEND);
    mR.mBlending = true;
}

void ReferenceDraws::replayInOneDraw() {
    if (mR.mToTarget) {
        mR.mTarget->bind();
    }
    mR.mGl.Viewport(0, 0, mR.mFrameWidth, mR.mFrameHeight);
    mR.mGl.Disable(GL_SCISSOR_TEST);
    mR.mGl.ClearColor(0, 0, 0, 1);
    mR.mGl.Clear(GL_COLOR_BUFFER_BIT);
    size_t quads =
        std::min(mR.mVertices.size() / 4, static_cast<size_t>(GLRenderer::kMaxQuadsPerDraw));
    if (quads > 0) {
        replayQuads(quads);
    }
    if (mR.mToTarget) {
        mR.scaleToWindow();
        mR.mGl.Enable(GL_BLEND);
    }
}

void ReferenceDraws::replayQuads(size_t quads) {
    mR.mGl.Enable(GL_BLEND);
    mR.mGl.UseProgram(mR.mProgram);
    mR.mGl.BindBuffer(GL_ARRAY_BUFFER, mR.mVertexBuffer);
    mR.mGl.BufferData(GL_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mR.mVertices.size() * sizeof(Vertex)),
                      mR.mVertices.data(), GL_STREAM_DRAW);
    mR.mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mR.mIndexBuffer);
    mR.setMapping(0);
    mR.mGl.BindTexture(GL_TEXTURE_2D, mR.mLists[0].plan.batches.empty()
                                          ? 0
                                          : mR.mLists[0].plan.batches.front().texture);
    pointAttributes(mR.mGl);
    mR.mGl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    mR.mBound = 0;
}

}  // namespace engine::gl
