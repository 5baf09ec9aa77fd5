// SPDX-License-Identifier: MIT
#include "engine/render/gl/PictureDecoder.h"

#include <malloc.h>

#include <algorithm>

#include "engine/base/ThreadPriority.h"
#include "engine/platform/Platform.h"

namespace engine::gl {
namespace {
constexpr int kMapAbove = 256 * 1024;
}  // namespace

DecodedPicture decodeWithShape(const std::string& path) {
    DecodedPicture d;
    if (decodePictureResource(path, d.pixels, d.error)) {
        d.shape = analyseShape(d.pixels);
        if (d.shape.uniform) {
            // A full-screen dim is one colour: a few texels of it draw the same picture, and
            // neither its pixels in flight nor its texture take a screen's worth of memory.
            d = spotPicture(d.shape, d.pixels.opaque);
        }
    }
    return d;
}

DecodedPicture spotPicture(const PictureShape& shape, bool opaque) {
    DecodedPicture d;
    d.shape = shape;
    d.pixels.width = d.pixels.height = kSpotSide;
    d.pixels.opaque = opaque;
    for (int i = 0; i < kSpotSide * kSpotSide; ++i) {
        d.pixels.rgba.insert(d.pixels.rgba.end(), shape.colour.begin(), shape.colour.end());
    }
    return d;
}

PictureDecoder::PictureDecoder(int threads) {
    // Picture-sized blocks are mapped and unmapped rather than kept in each thread's heap,
    // which would otherwise hold the largest pictures' worth for every worker for good.
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
#endif
    for (int i = 0; i < std::max(1, threads); ++i) {
        mThreads.emplace_back([this] {
            giveWayToTheMainThread();
            work();
        });
    }
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mQueue.clear();
    }
    mWake.notify_all();
    for (auto& t : mThreads) {
        t.join();
    }
}

void PictureDecoder::request(const std::string& path) {
    {
        std::lock_guard lock(mMutex);
        if (!mJobs.emplace(path, std::nullopt).second) {
            return;
        }
        mQueue.push_back(path);
    }
    mWake.notify_one();
}

bool PictureDecoder::requested(const std::string& path) const {
    std::lock_guard lock(mMutex);
    return mJobs.count(path) != 0;
}

std::optional<DecodedPicture> PictureDecoder::take(const std::string& path) {
    std::unique_lock lock(mMutex);
    auto it = mJobs.find(path);
    if (it == mJobs.end()) {
        return std::nullopt;
    }
    while (!it->second) {
        // Still queued: decode it here rather than wait behind the others.
        auto queued = std::find(mQueue.begin(), mQueue.end(), path);
        if (queued != mQueue.end()) {
            mQueue.erase(queued);
            lock.unlock();
            DecodedPicture d = decodeWithShape(path);
            lock.lock();
            mJobs.erase(path);
            return d;
        }
        mFinished.wait(lock);  // being decoded; a pause may queue it again
        it = mJobs.find(path);
    }
    DecodedPicture d = std::move(*it->second);
    mJobs.erase(it);
    std::erase(mDone, path);
    return d;
}

std::optional<std::pair<std::string, DecodedPicture>> PictureDecoder::takeAnyFinished(
    std::size_t maxPixels) {
    std::lock_guard lock(mMutex);
    auto done = std::find_if(mDone.begin(), mDone.end(), [&](const std::string& p) {
        return mJobs.at(p)->pixels.rgba.size() / 4 <= maxPixels;
    });
    if (done == mDone.end()) {
        return std::nullopt;
    }
    std::string path = std::move(*done);
    mDone.erase(done);
    auto it = mJobs.find(path);
    std::pair<std::string, DecodedPicture> out{path, std::move(*it->second)};
    mJobs.erase(it);
    return out;
}

std::pair<int, std::size_t> PictureDecoder::dropFinished() {
    std::lock_guard lock(mMutex);
    std::pair<int, std::size_t> dropped{static_cast<int>(mDone.size()), 0};
    for (const std::string& path : mDone) {
        auto it = mJobs.find(path);
        dropped.second += it->second->pixels.rgba.size();
        mJobs.erase(it);
    }
    mDone.clear();
    return dropped;
}

void PictureDecoder::waitIdle() {
    std::unique_lock lock(mMutex);
    mFinished.wait(lock, [&] { return (mQueue.empty() || mPaused) && mBusy == 0; });
}

void PictureDecoder::setPaused(bool paused) {
    {
        std::lock_guard lock(mMutex);
        mPaused = paused;
    }
    mWake.notify_all();
}

void PictureDecoder::work() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [&] { return mStopping || (!mPaused && !mQueue.empty()); });
            if (mStopping) {
                return;
            }
            path = std::move(mQueue.front());
            mQueue.pop_front();
            ++mBusy;
        }
        DecodedPicture d = decodeWithShape(path);
        {
            std::lock_guard lock(mMutex);
            auto it = mJobs.find(path);
            if (mPaused) {
                // Not kept while paused: it is decoded again afterwards, first.
                mQueue.push_front(std::move(path));
            } else if (it != mJobs.end()) {
                it->second = std::move(d);
                mDone.push_back(path);
            }
            --mBusy;
        }
        mFinished.notify_all();
    }
}

}  // namespace engine::gl
