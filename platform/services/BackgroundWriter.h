// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files replaced on a thread of their own, so that the syncs to the disk never hold up the caller.
// Each write is the whole replacement of ReplaceFile: the target holds its old content or the new.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vx {

class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  ~BackgroundWriter();  // finishes what is queued, then stops the thread
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues the replacement of `target` by `bytes`; `done` then receives its error number (0 = on
  // the disk), on the writer's thread. A write of the same target still waiting in the queue is
  // dropped for this newer one, its `done` with it: only the newest content is worth the disk time.
  void submit(std::string target, std::string bytes, std::function<void(int error)> done = {});
  // Returns once nothing is queued or being written (every `done` of those writes has returned).
  void wait();

 private:
  struct Job {
    std::string target, bytes;
    std::function<void(int)> done;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the writer is to stop
  std::condition_variable idle_;  // the queue ran empty with no write under way
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // started by the first submit
};

}  // namespace vx
