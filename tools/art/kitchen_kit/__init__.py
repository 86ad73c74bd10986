"""Everything that the restaurants' art has in common. docs/kitchens.md tells how to add one."""

import sys
from pathlib import Path

# The menus live beside the level generator.
sys.path.append(str(Path(__file__).resolve().parents[2] / "content"))
