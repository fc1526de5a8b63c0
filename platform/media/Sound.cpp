// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback of in-memory wave files through Qt Multimedia; silent where there is no audio device.
#include "platform/media/Sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/media/WaveFormat.h"

namespace vx {
namespace {

int soundsStarted = 0;
int soundsCut = 0;
bool soundCurrent = false;  // a sound was started and has not been stopped

struct Player {
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> buffer;
  QByteArray pcm;
};

Player& player() {
  static Player p;
  return p;
}

// Asked once: a machine without sound keeps having none, and asking again can be slow.
const std::optional<QAudioDevice>& outputDevice() {
  static const std::optional<QAudioDevice> device = []() -> std::optional<QAudioDevice> {
    if (!QCoreApplication::instance()) return std::nullopt;
    // Without a sound server the audio back end complains once; a game without sound says nothing.
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QAudioDevice d = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    if (d.isNull()) return std::nullopt;
    return d;
  }();
  return device;
}

}  // namespace

void PlayWave(const std::vector<std::uint8_t>& wave) {
  ++soundsStarted;
  StopSound();
  WaveInfo info;
  if (!ParseWave(wave.data(), wave.size(), info)) return;
  soundCurrent = true;
  const auto& device = outputDevice();
  if (!device) return;

  QAudioFormat format;
  format.setSampleRate(info.sampleRate);
  format.setChannelCount(info.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device->isFormatSupported(format)) return;

  Player& p = player();
  // Always signed 16-bit, so that the stream left idle after the sound is silent on every server.
  const std::vector<std::int16_t> samples = SamplesAsSigned16(wave.data(), info);
  p.pcm = QByteArray(reinterpret_cast<const char*>(samples.data()),
                     static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  p.buffer = std::make_unique<QBuffer>(&p.pcm);
  p.buffer->open(QIODevice::ReadOnly);
  p.sink = std::make_unique<QAudioSink>(*device, format);
  p.sink->start(p.buffer.get());
}

void StopSound() {
  if (soundCurrent) ++soundsCut;
  soundCurrent = false;
  Player& p = player();
  if (p.sink) p.sink->stop();
  p.sink.reset();
  p.buffer.reset();
  p.pcm.clear();
}

int SoundsStartedForTesting() { return soundsStarted; }
int SoundsCutForTesting() { return soundsCut; }

}  // namespace vx
