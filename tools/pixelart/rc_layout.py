"""The converter dialog as res/Monetrix.rc lays it out, compared with the
control rectangles in layout.py that the pictures are drawn to."""

import re
from pathlib import Path

from layout import CONTROLS, DIALOG_SIZE

RC = Path(__file__).resolve().parents[2] / "res" / "Monetrix.rc"
DIALOG = "IDD_CONVERTER"
NAMES = {  # control id in the script: name in layout.py
    "IDC_AMOUNT": "AMOUNT",
    "IDC_TO_PESETAS": "EP",
    "IDC_TO_EUROS": "PE",
    "IDC_CLEAR": "C",
    "IDC_RATE": "VALOR",
    "IDC_CLOSE": "CERRAR",
    "IDC_LINK": "LINK",
}


def _fields(statement):
    """The comma-separated fields of a statement; quoted texts may hold commas."""
    return [f.strip() for f in re.findall(r'(?:"[^"]*"|[^,])+', statement)]


def _dialog_block(text):
    """The dialog's size in dialog units and the statements between BEGIN and END."""
    match = re.search(
        rf"^{DIALOG}\s+DIALOG(?:EX)?\s+\d+\s*,\s*\d+\s*,\s*(\d+)\s*,\s*(\d+).*?^BEGIN\s*$"
        r"(.*?)^END\s*$",
        text,
        re.M | re.S,
    )
    if not match:
        raise ValueError(f"{DIALOG} not found in {RC.name}")
    size = (int(match.group(1)), int(match.group(2)))
    return size, [line.strip() for line in match.group(3).splitlines() if line.strip()]


def script_layout(text):
    """(dialog size, {layout name: rectangle}) as the script gives them. A
    control's rectangle is the first four numbers after its id."""
    size, statements = _dialog_block(text)
    controls = {}
    for statement in statements:
        fields = _fields(statement.partition(" ")[2])  # past the keyword
        ids = [i for i, f in enumerate(fields) if f in NAMES]
        if not ids:
            continue
        after = fields[ids[0] + 1 :]
        first = next(i for i, f in enumerate(after) if re.fullmatch(r"-?\d+", f))
        controls[NAMES[fields[ids[0]]]] = tuple(int(f) for f in after[first : first + 4])
    return size, controls


def differences():
    """What differs between layout.py and the script, one line each."""
    size, controls = script_layout(RC.read_text(encoding="cp1252"))
    found = []
    if size != DIALOG_SIZE:
        found.append(f"dialog size: layout.py {DIALOG_SIZE}, {RC.name} {size}")
    for name in sorted(set(CONTROLS) | set(controls)):
        drawn, scripted = CONTROLS.get(name), controls.get(name)
        if drawn != scripted:
            found.append(f"control {name}: layout.py {drawn}, {RC.name} {scripted}")
    return found
