// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files replaced on a thread of their own; see BackgroundWriter.h.
#include "platform/services/BackgroundWriter.h"

#include <algorithm>
#include <utility>

#include "platform/services/Files.h"

namespace vx {

// Runs queued file replacements on one thread, which the first submit starts. submit, wait and run
// share the queue and two flags under one mutex; run takes jobs from the front and drops the mutex
// while it writes. On destruction the stop flag ends run once the queue is empty, so jobs still
// queued are written before the join returns.
BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::submit(std::string target, std::string bytes, std::function<void(int)> done) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto same = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.target == target; });
    if (same != queue_.end())
      *same = Job{std::move(target), std::move(bytes), std::move(done)};
    else
      queue_.push_back(Job{std::move(target), std::move(bytes), std::move(done)});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing is left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Without the lock, submit can queue meanwhile, and done may call it too; busy_ keeps wait
    // from returning until done is back.
    lock.unlock();
    const int e = ReplaceFile(job.target, job.bytes);
    if (job.done) job.done(e);
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace vx
