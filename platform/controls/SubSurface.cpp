// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Wayland sub-surface of a lifted piece, on Qt's own connection to the compositor but on an
// event queue of its own, so that nothing of it reaches Qt's handlers.
#include "platform/controls/SubSurface.h"

#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cstring>
#include <optional>

namespace vx {

namespace {

// The compositor's globals this needs, bound once for the connection, which lives as long as Qt.
struct Globals {
  wl_display* display = nullptr;
  wl_event_queue* queue = nullptr;
  wl_compositor* compositor = nullptr;
  wl_subcompositor* subcompositor = nullptr;
  wl_shm* shm = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* g = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0)
    g->compositor =
        static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0)
    g->subcompositor =
        static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
  else if (std::strcmp(interface, wl_shm_interface.name) == 0)
    g->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry = {OnGlobal, OnGlobalRemove};

QPlatformNativeInterface* Native() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
             ? QGuiApplication::platformNativeInterface()
             : nullptr;
}

Globals* TheGlobals() {
  static Globals* globals = []() -> Globals* {
    QPlatformNativeInterface* native = Native();
    auto* display =
        native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    auto* g = new Globals;
    g->display = display;
    g->queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), g->queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry, &kRegistry, g);
    wl_display_roundtrip_queue(display, g->queue);
    wl_registry_destroy(registry);
    return g;
  }();
  return globals && globals->compositor && globals->subcompositor && globals->shm ? globals : nullptr;
}

// One shared-memory picture; the compositor says when it has done with it.
struct Buffer {
  wl_buffer* buffer = nullptr;
  std::uint32_t* pixels = nullptr;
  bool busy = false;
};
void OnRelease(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener kBuffer = {OnRelease};

}  // namespace

struct SubSurface::Parts {
  Globals* g = nullptr;
  QPointer<QWindow> window;
  wl_surface* parent = nullptr;
  wl_surface* surface = nullptr;
  wl_subsurface* sub = nullptr;
  // Two pictures, so that one can be drawn while the compositor still shows the other.
  Buffer buffers[2];
  wl_shm_pool* pool = nullptr;
  void* memory = MAP_FAILED;
  std::size_t bytes = 0;
  QSize size;
  QPoint offset;  // of the window's contents in its surface (decorations)
  std::optional<QPoint> moved;
  bool committed = false;

  void dropBuffers() {
    for (Buffer& b : buffers) {
      if (b.buffer) wl_buffer_destroy(b.buffer);
      b = Buffer{};
    }
    if (pool) wl_shm_pool_destroy(pool);
    pool = nullptr;
    if (memory != MAP_FAILED) munmap(memory, bytes);
    memory = MAP_FAILED;
    size = QSize();
  }

  bool makeBuffers(QSize s) {
    dropBuffers();
    const int stride = s.width() * 4;
    const std::size_t one = static_cast<std::size_t>(stride) * s.height();
    const int fd = memfd_create("voldrix-pieza", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, static_cast<off_t>(2 * one)) != 0) {
      close(fd);
      return false;
    }
    memory = mmap(nullptr, 2 * one, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
      close(fd);
      return false;
    }
    bytes = 2 * one;
    pool = wl_shm_create_pool(g->shm, fd, static_cast<std::int32_t>(bytes));
    close(fd);
    for (int i = 0; i < 2; ++i) {
      Buffer& b = buffers[i];
      b.pixels = reinterpret_cast<std::uint32_t*>(static_cast<char*>(memory) + i * one);
      b.buffer = wl_shm_pool_create_buffer(pool, static_cast<std::int32_t>(i * one), s.width(), s.height(),
                                           stride, WL_SHM_FORMAT_ARGB8888);
      wl_buffer_add_listener(b.buffer, &kBuffer, &b);
    }
    size = s;
    return true;
  }

  Buffer* freeBuffer() {
    wl_display_dispatch_queue_pending(g->display, g->queue);
    // The compositor gives a picture back once it shows the next one: a few frames at most.
    for (int round = 0; round < 8; ++round) {
      for (Buffer& b : buffers)
        if (!b.busy) return &b;
      if (wl_display_roundtrip_queue(g->display, g->queue) < 0) return nullptr;
    }
    return nullptr;
  }
};

bool SubSurface::Available() { return TheGlobals() != nullptr; }

std::unique_ptr<SubSurface> SubSurface::Create(QWindow* parent) {
  Globals* g = TheGlobals();
  QPlatformNativeInterface* native = Native();
  if (!g || !native || !parent || !parent->handle()) return nullptr;
  auto* parentSurface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", parent));
  if (!parentSurface) return nullptr;
  auto p = std::make_unique<Parts>();
  p->g = g;
  p->window = parent;
  p->parent = parentSurface;
  p->surface = wl_compositor_create_surface(g->compositor);
  // The pointer goes through to the window beneath, which runs the drag.
  wl_region* none = wl_compositor_create_region(g->compositor);
  wl_surface_set_input_region(p->surface, none);
  wl_region_destroy(none);
  p->sub = wl_subcompositor_get_subsurface(g->subcompositor, p->surface, parentSurface);
  // Its pictures are shown as soon as they come, not with the parent's next one.
  wl_subsurface_set_desync(p->sub);
  const QMargins m = parent->frameMargins();
  p->offset = QPoint(m.left(), m.top());
  return std::unique_ptr<SubSurface>(new SubSurface(std::move(p)));
}

SubSurface::SubSurface(std::unique_ptr<Parts> parts) : p_(std::move(parts)) {}

SubSurface::~SubSurface() {
  // Gone from the screen at once.
  if (p_->sub) wl_subsurface_destroy(p_->sub);
  if (p_->surface) wl_surface_destroy(p_->surface);
  p_->dropBuffers();
  wl_display_flush(p_->g->display);
}

void SubSurface::show(const QImage& image, const QRegion& shown) {
  Parts& p = *p_;
  if (image.size() != p.size && !p.makeBuffers(image.size())) return;
  Buffer* b = p.freeBuffer();
  if (!b) return;
  const int w = p.size.width();
  std::memset(b->pixels, 0, static_cast<std::size_t>(w) * p.size.height() * 4);
  // RGB32 is opaque ARGB32 already: inside the shape the pixels go as they are.
  for (const QRect& r : shown& image.rect())
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::memcpy(b->pixels + static_cast<std::size_t>(y) * w + r.left(),
                  reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + r.left(),
                  static_cast<std::size_t>(r.width()) * 4);
  wl_surface_attach(p.surface, b->buffer, 0, 0);
  wl_surface_damage(p.surface, 0, 0, w, p.size.height());
  wl_surface_commit(p.surface);
  b->busy = true;
  if (!p.committed) {
    // The sub-surface itself belongs to the parent's state: it appears with the parent's commit.
    p.moved = p.moved.value_or(QPoint());
    commit();
    wl_display_roundtrip_queue(p.g->display, p.g->queue);
  }
}

void SubSurface::move(QPoint topLeft) {
  wl_subsurface_set_position(p_->sub, topLeft.x() + p_->offset.x(), topLeft.y() + p_->offset.y());
  p_->moved = topLeft;
}

void SubSurface::commit() {
  if (!p_->moved) return;
  p_->moved.reset();
  // A window hidden and shown again has a new surface: the old one, and this piece with it, is gone.
  QPlatformNativeInterface* native = Native();
  if (!p_->window || !native || native->nativeResourceForWindow("surface", p_->window) != p_->parent) return;
  p_->committed = true;
  wl_surface_commit(p_->parent);
  wl_display_flush(p_->g->display);
}

}  // namespace vx
