// The loading picture's scene, painted back to front onto the painter's canvas.
#pragma once

namespace painter {

void PaintScene();

}  // namespace painter
