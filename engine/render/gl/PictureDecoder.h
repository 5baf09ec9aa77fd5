// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/PictureShape.h"

namespace engine::gl {

// A decoded picture, ready to be placed in GPU memory.
struct DecodedPicture {
    Pixels pixels;  // a picture of one colour (shape.uniform): a kSpotSide square of it
    PictureShape shape;
    std::string error;  // empty when it decoded
};

inline constexpr int kSpotSide = 4;

// Decodes a picture resource (engine::decodePictureResource) with its shape, on the caller's
// thread.
DecodedPicture decodeWithShape(const std::string& path);
// A picture of one colour (shape.uniform) as it decodes: a kSpotSide square of the colour.
DecodedPicture spotPicture(const PictureShape& shape, bool opaque);

// Decodes pictures on worker threads ahead of their first draw, so that a new screen's
// pictures are ready when it first shows. GPU uploads stay with the caller. The workers run
// at a lower priority than the thread that draws, so that on a box with few cores they take
// what the frames leave.
class PictureDecoder {
  public:
    explicit PictureDecoder(int threads);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a picture unless it is queued or decoded already.
    void request(const std::string& path);
    bool requested(const std::string& path) const;
    // The decoded picture, waiting for it when it is still queued or being decoded; nothing
    // when it was never requested (or was taken already).
    std::optional<DecodedPicture> take(const std::string& path);
    // Waits until nothing is queued (or the queue is paused) and nothing is being decoded.
    void waitIdle();
    // While paused, the workers start no new decode; take still decodes on the caller's
    // thread.
    void setPaused(bool paused);
    // The oldest finished picture of at most `maxPixels`, without waiting; nothing when none
    // has.
    std::optional<std::pair<std::string, DecodedPicture>> takeAnyFinished(std::size_t maxPixels);
    // Forgets the pictures decoded and not taken yet (a take decodes them again); how many,
    // and their pixels' bytes.
    std::pair<int, std::size_t> dropFinished();

  private:
    void work();

    mutable std::mutex mMutex;
    std::condition_variable mWake;      // work queued, or stopping
    std::condition_variable mFinished;  // a picture finished
    int mBusy = 0;                      // workers decoding
    std::deque<std::string> mQueue;
    std::unordered_map<std::string, std::optional<DecodedPicture>> mJobs;  // empty: not done
    std::vector<std::string> mDone;                                        // finished, in order
    bool mStopping = false;
    bool mPaused = false;
    std::vector<std::thread> mThreads;
};

}  // namespace engine::gl
