#pragma once

#include "raster/composite_mode.h"
#include "raster/surface.h"

// Blits that fill a destination rectangle from source positions (u, v) along a computed path.
// Where the path leaves the source, the destination stays as it is. `kCompositeFilter` samples
// bilinearly, and a negative `dstW` or `dstH` reaches left or up.

namespace tormo {

/// Turns the picture clockwise by `angle` radians. The centre of the destination rectangle shows
/// that of the source rectangle, moved by the offsets.
void RotateSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                   float srcX, float srcY, float srcW, float srcH, float angle,
                   bool clipToSourceRect, float alpha, CompositeMode mode, float centerOffsetX = 0,
                   float centerOffsetY = 0);

/// How the source position moves from one destination pixel to the next.
struct SourceSteps {
  double duDx = 1;
  double dvDx = 0;
  double duDy = 0;
  double dvDy = 1;
  /// Added to `duDx` and `dvDx` after each row.
  double duDxPerRow = 0;
  double dvDxPerRow = 0;
};

/// The top left destination pixel shows (`startU`, `startV`).
void AffineSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                   float startU, float startV, float srcW, float srcH, const SourceSteps& steps,
                   bool clipToSourceRect, float alpha, CompositeMode mode);

/// Spreads a mesh of source points evenly over the destination rectangle. `grid` holds their
/// (u, v) pairs, row after row.
void WarpSurface(Surface* dest, const Surface* src, int dstX, int dstY, int dstW, int dstH,
                 const float* grid, int gridColumns, int gridRows, float alpha, CompositeMode mode);

}  // namespace tormo
