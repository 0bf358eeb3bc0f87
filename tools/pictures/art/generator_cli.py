"""What every art generator shares on its command line: the pictures folder it
writes into (assets/pictures unless --pictures says otherwise, as draw_all.py
does when it checks the committed sources against their recipes)."""

from __future__ import annotations

import argparse
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'pictures'))


def pictures_folder(doc: str) -> str:
    """The --pictures folder of this run; doc is the generator's docstring."""
    parser = argparse.ArgumentParser(description=doc.strip().split('\n')[0])
    parser.add_argument('--pictures', default=PICTURES,
                        help='the pictures folder to write into (default: assets/pictures)')
    return parser.parse_args().pictures
