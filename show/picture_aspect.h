#pragma once
// The shape that the zoom transitions keep while they stretch a picture: that of the 300 x 200
// pixel pictures.

// The height for a stretched picture `width` twips wide; the quotient is worked in double and
// kept as a float, as the controls hold it.
float PictureHeightFor(float width);
