#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/system/thread_id.h"
#include "gui/control.h"
#include "gui/edit_gesture.h"
#include "gui/popup_menu.h"
#include "raster/heap_surface.h"

namespace tormo {

/// The graphics context: a plug-in's editor, less its window. It owns the controls and the back
/// buffer, carries values between controls and parameters, routes input and draws.
///
/// The editor thread is the one that builds the context, and later the one that has its window
/// open. In between there is none. Everything here belongs to it unless tagged otherwise.
class IGraphics : public IEffectEditor {
 public:
  /// A frame rate of 0 means 25.
  IGraphics(IEffectBase* plug, int width, int height, int framesPerSecond);
  ~IGraphics() override;

  // What the platform supplies, besides the window calls of `IEffectEditor`.

  virtual void* GetEditorWindow() const = 0;
  virtual bool HasWindow() const { return GetEditorWindow() != nullptr; }
  /// Copies an area of the back buffer to the window.
  virtual bool PresentArea(const Rect& area) = 0;
  /// Returns `menu` when an item was chosen, else null. The host goes on while the menu is open.
  virtual PopupMenuModel* RunPopupMenu(PopupMenuModel* menu, const Rect& area) = 0;
  /// Without `param`, the control gets the typed text as it is.
  virtual void OpenTextEntry(IControl* control, const TextStyle& style, const Rect& area,
                             const char* text, IParameter* param) = 0;
  virtual void CancelTextEntry() = 0;
  /// With a trailing separator.
  virtual void GetHostDirectory(TextBuffer* directory) = 0;
  virtual void GetPluginDirectory(TextBuffer* directory) = 0;
  virtual bool AskForColor(ArgbColor* color, const char* title) = 0;
  /// Either message may be null, and is then not shown.
  virtual bool OpenWebLink(const char* link, const char* title, const char* confirmText,
                           const char* failureText) = 0;
  /// Free for a platform's own use; the framework never calls them.
  virtual const char* SpareText() { return ""; }
  virtual int SpareQuery() { return 0; }
  virtual void SpareHook() {}
  virtual void SpareHook2() {}

  // Building: graphics.cpp. Later controls lie on top of earlier ones.

  /// Returns the control's editor index.
  int AddControl(std::unique_ptr<IControl> control);
  /// These two go below all other controls.
  void AddBackgroundImage(int resourceId, const char* fileName);
  void AddColorPanel(const ArgbColor& color);
  /// Gets the keys that are pressed over no control.
  void SetKeyReceiver(std::unique_ptr<IControl> receiver) { keyReceiver_ = std::move(receiver); }
  void CreateDrawSurfaces() override;
  /// Deletes every control; the plug-in builds them anew for the new size.
  virtual void ResizeEditor(int width, int height);
  /// Its `data()` is null when the resource is missing. It has no terminator.
  std::string_view LoadTextResource(int resourceId, const char* fileName) {
    return ReadTextResource(resourceId, fileName);
  }

  /// Null out of range. [any thread]
  IControl* ControlAt(int index) const { return controls_.Get(index); }
  int ControlCount() const { return controls_.GetSize(); }
  int EditorWidth() const override { return width_; }
  int EditorHeight() const override { return height_; }
  int FrameRate() const { return frameRate_; }

  // Values: graphics_params.cpp. The first five are for [any thread, under PlugLock].

  void PushParamToControls(int paramIndex, double value, bool isNormalized) override;
  void RefreshControlsFromParams() override;
  void PushValueToControl(int controlIndex, double value);
  void SetUserValueOfParam(int paramIndex, double value);
  void HideControlsOfParam(int paramIndex, bool hidden);
  void DisableControlsOfParam(int paramIndex, bool disabled);
  void SetControlClampRange(int paramIndex, double low, double high, bool isNormalized);
  void BroadcastToControls();

  /// [any thread]
  bool IsEditorThread() const { return editorThread_ == CurrentThreadId(); }
  /// Guards what is handed over. Nothing else is ever locked while it is held.
  Mutex* HandOverLock() { return &handOverLock_; }

  // The redraw cycle: graphics_redraw.cpp. Each frame runs the first three in turn.

  void ApplyHandedOver();
  /// Joins the controls that need a repaint into `area`, and answers whether there are any.
  bool CollectDirtyArea(Rect* area);
  bool RepaintArea(const Rect& area);
  void InvalidateAllControls();
  /// Whether one area around all dirty controls is repainted, or each of them by itself.
  void SetRedrawWholeArea(bool wholeArea);

  // Input: graphics_input.cpp. The host may close the plug-in while it hears of an edit or a menu
  // is open, so after any of these calls this object is gone unless the caller has a `PlugUse`.

  void MouseDownAt(int x, int y, const MouseModifiers& modifiers);
  void MouseUpAt(int x, int y, const MouseModifiers& modifiers);
  void MouseDragTo(int x, int y, const MouseModifiers& modifiers);
  /// Answers whether a control has taken the mouse, as after a press.
  bool MouseDoubleClickAt(int x, int y, const MouseModifiers& modifiers);
  void MouseWheelAt(int x, int y, const MouseModifiers& modifiers, int notches);
  /// Answers whether hovering is tracked at all.
  bool MouseMoveOver(int x, int y, const MouseModifiers& modifiers);
  void MouseLeftWindow();
  bool KeyDownAt(int x, int y, EditorKeyCode key);
  /// Lets go of the control that holds the mouse, without a release, and ends its gesture.
  void DropMouseCapture();
  void SetHoverTracking(bool on) { hoverTracking_ = on; }
  /// The control that holds the mouse, else the top one at the point, else -1.
  int ControlIndexAt(int x, int y, bool hoverRules = false) const;
  int ParamAt(int x, int y);
  int TakeLastClickedParam() { return std::exchange(lastClickedParam_, kNoParam); }
  /// Announces a parameter to the host before the user's input changes it.
  void IncludeInGesture(int paramIndex) { gesture_.Include(paramIndex); }
  /// Expires when the window closes, the controls are deleted or this object is.
  std::weak_ptr<void> WatchInterruption() const { return interruption_; }

  // Prompts: graphics_prompts.cpp.

  /// A menu for a parameter that is a list of choices, else a text entry.
  void PromptForValue(IControl* control, IParameter* param, const Rect& area);
  void SetControlValueFromText(IControl* control, const IParameter* param, const char* text);

  // Bitmaps, fills and text: graphics_drawing.cpp. Bitmaps are clipped to the area being repainted.

  /// A resource that cannot be read gives a bitmap that draws nothing.
  BitmapInfo LoadResourceBitmap(int resourceId, const char* fileName, int frameCount = 1);
  /// The store takes the surface over and frees it when the library is unloaded.
  static BitmapInfo KeepBitmapInStore(std::unique_ptr<Surface> surface, int frameCount);
  static BitmapInfo ScaledBitmapCopy(const BitmapInfo& source, int width, int height);
  static BitmapInfo CroppedBitmapCopy(const BitmapInfo& source, const Rect& area);
  bool PaintBitmapArea(const BitmapInfo& bitmap, const Rect& destination, int sourceX, int sourceY,
                       const BlendSpec* blend = nullptr);
  bool PaintBitmapFrame(const BitmapInfo& bitmap, const Rect& destination, int frame,
                        const BlendSpec* blend = nullptr);
  void PaintRotatedBitmap(const BitmapInfo& bitmap, int centerX, int centerY, double radians,
                          int yOffset, const BlendSpec* blend = nullptr);
  void PaintRotatedMaskedBitmap(const BitmapInfo& base, const BitmapInfo& mask,
                                const BitmapInfo& top, int x, int y, double degrees,
                                const BlendSpec* blend = nullptr);
  bool FillRectArea(const ArgbColor& color, const Rect& area, const BlendSpec* blend = nullptr);
  /// False when there is no font for the style.
  bool PaintText(TextStyle* style, const char* text, const Rect& box);
  FontFace* FindOrCreateFont(TextStyle* style);
  Surface* DrawSurface() const { return drawSurface_.get(); }

  // Shapes: graphics_shapes.cpp. Angles are in radians; 0 points up and they grow clockwise.

  void PlotPixel(const ArgbColor& color, float x, float y, const BlendSpec* blend);
  void SetPixelDirect(const ArgbColor& color, int x, int y);
  ArgbColor ReadPixelColor(int x, int y) const;
  void StrokeSegment(const ArgbColor& color, float x1, float y1, float x2, float y2,
                     const BlendSpec* blend, bool antialias);
  void StrokeRay(const ArgbColor& color, float centerX, float centerY, float angle, float radius1,
                 float radius2, const BlendSpec* blend, bool antialias);
  void StrokeArcSegment(const ArgbColor& color, float centerX, float centerY, float radius,
                        float startAngle, float endAngle, const BlendSpec* blend, bool antialias);
  void StrokeCircleOutline(const ArgbColor& color, float centerX, float centerY, float radius,
                           const BlendSpec* blend, bool antialias);
  void FillCircleArea(const ArgbColor& color, float centerX, float centerY, float radius,
                      const BlendSpec* blend, bool antialias);
  void StrokeRoundedRect(const ArgbColor& color, const Rect& rect, const BlendSpec* blend,
                         int cornerRadius, bool antialias);
  void FillTriangleShape(const ArgbColor& color, int x1, int y1, int x2, int y2, int x3, int y3,
                         const BlendSpec* blend);
  void FillConvexShape(const ArgbColor& color, const int* xs, const int* ys, int count,
                       const BlendSpec* blend);
  void StrokeVertical(const ArgbColor& color, int x, int y1, int y2);
  void StrokeHorizontal(const ArgbColor& color, int y, int x1, int x2);
  void StrokeRectOutline(const ArgbColor& color, const Rect& rect);
  /// A line across the rectangle, that fraction of the way from its left or its bottom.
  void StrokeVerticalAt(const ArgbColor& color, const Rect& rect, float fraction);
  void StrokeHorizontalAt(const ArgbColor& color, const Rect& rect, float fraction);

 protected:
  virtual std::string_view ReadTextResource(int resourceId, const char* fileName) = 0;
  virtual std::unique_ptr<Surface> ReadBitmapResource(int resourceId, const char* fileName) = 0;
  virtual std::unique_ptr<Surface> NewDrawSurface(int width, int height) = 0;
  virtual std::unique_ptr<FontFace> NewFont(const TextStyle& style) = 0;

  IEffectBase* Plug() const { return plug_; }
  /// The platform calls these on the window's thread, once the window is there and before it goes.
  /// In between, the plug-in is not deleted.
  void OnWindowOpened();
  void OnWindowClosing();
  /// For the destructor, when the plug-in can no longer talk to the host.
  void ForgetGesture() { gesture_.Forget(); }

 private:
  struct MenuRequest {
    IControl* control;
    IParameter* param;
    Rect area;
  };

  void InsertControl(std::unique_ptr<IControl> control, int index);
  void InterruptInput();
  /// Runs a control's answer to one input event as part of a gesture, and then the menu it asked
  /// for, if any.
  void Route(const std::function<void()>& deliver);
  IControl* TargetAt(int x, int y);
  IControl* TargetOfNewPress(int x, int y);
  /// Answers whether the control still holds the mouse afterwards.
  bool Press(IControl* control, int x, int y, const MouseModifiers& modifiers);
  void ShowValueMenu(const MenuRequest& request);
  void RepaintAllWithin(const Rect& area);
  void RepaintAround(IControl* dirty);

  IEffectBase* plug_;
  int width_;
  int height_;
  int frameRate_;

  std::optional<PlugUse> windowUse_;
  Mutex handOverLock_;
  std::atomic<ThreadId> editorThread_ = CurrentThreadId();

  std::unique_ptr<Surface> drawSurface_;
  HeapSurface scratchSurface_;
  Rect redrawRect_;
  bool redrawWholeArea_ = true;

  OwningPtrArray<IControl> controls_;
  std::unique_ptr<IControl> keyReceiver_;

  int captureIndex_ = -1;
  int hoverIndex_ = -1;
  int lastMouseX_ = 0;
  int lastMouseY_ = 0;
  int lastClickedParam_ = kNoParam;
  bool hoverTracking_ = false;
  bool isRouting_ = false;
  EditGesture gesture_;
  std::optional<MenuRequest> menuRequest_;
  std::shared_ptr<void> interruption_ = std::make_shared<char>();
};

}  // namespace tormo
