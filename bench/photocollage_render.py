#!/usr/bin/python3
"""Makes a PhotoCollage poster of the given photos the way its "Save poster" command does, at its
best rendering quality, fitted into WIDTH x HEIGHT with a border of BORDER pixels, and writes it
as a JPEG at quality 100: the peer of bench/export's Classic page.

Usage: photocollage_render.py WIDTH HEIGHT BORDER OUTPUT PHOTO...
"""
import math
import random
import sys

from photocollage import collage, render


def main():
    width, height, border = (int(value) for value in sys.argv[1:4])
    output = sys.argv[4]
    random.seed(1)
    photos = render.build_photolist(sys.argv[5:])
    ratio = height / width
    # The program's own choice of the number of columns.
    photo_ratio = sum(photo.h / photo.w for photo in photos) / len(photos)
    columns = int(round(math.sqrt(photo_ratio / ratio * 2 * len(photos))))
    page = collage.Page(1.0, ratio, columns)
    random.shuffle(photos)
    for photo in photos:
        page.add_cell(photo)
    page.adjust()
    page.scale_to_fit(width, height)
    task = render.RenderingTask(
        page, border_width=border, border_color=(255, 255, 255), quality=render.QUALITY_BEST,
        on_complete=lambda poster: poster.save(output, quality=100),
        on_fail=lambda error: sys.exit("photocollage: %s" % error))
    task.run()


if __name__ == "__main__":
    main()
