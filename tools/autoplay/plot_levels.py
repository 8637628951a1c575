#!/usr/bin/env python3
"""Draws the card level each story stage of a part asks for, as `campaign` measured it, as an SVG.

    tools/autoplay/plot_levels.py --part 1 --out docs/land_1_levels.svg NOW.jsonl [--before OLD.jsonl]

Each file holds the JSON lines that `morvandel-autoplay campaign` prints (part, stage, level);
the last line for a stage counts. A level of null (lost even at 15) is drawn at 16.
"""
import argparse
import json

W, H = 760, 380
LEFT, RIGHT, TOP, BOTTOM = 60, 20, 40, 50


def levels(path, part):
    found = {}
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            line = line.strip()
            if not line.startswith('{'):
                continue
            row = json.loads(line)
            if row.get('part') == part and 'stage' in row and 'level' in row:
                found[row['stage']] = row['level'] if row['level'] is not None else 16
    return [found.get(s) for s in range(1, 16)]


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument('now')
    args.add_argument('--before')
    args.add_argument('--part', type=int, default=1)
    args.add_argument('--out', required=True)
    options = args.parse_args()
    now = levels(options.now, options.part)
    before = levels(options.before, options.part) if options.before else None
    top = max(v for v in now + (before or []) if v is not None)
    top = max(top, 5)

    def x(stage):
        return LEFT + (stage - 1) * (W - LEFT - RIGHT) / 14

    def y(level):
        return H - BOTTOM - (level - 0) * (H - TOP - BOTTOM) / top

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
           f'font-family="sans-serif" font-size="13">',
           f'<rect width="{W}" height="{H}" fill="#fffaf0"/>',
           f'<text x="{W / 2}" y="22" text-anchor="middle" font-size="15">'
           f'Card level each stage of part {options.part} asks for</text>']
    for level in range(0, top + 1):
        out.append(f'<line x1="{LEFT}" x2="{W - RIGHT}" y1="{y(level):.1f}" y2="{y(level):.1f}" '
                   f'stroke="#e4dccb"/>')
        out.append(f'<text x="{LEFT - 8}" y="{y(level) + 4:.1f}" text-anchor="end">{level}</text>')
    for stage in range(1, 16):
        out.append(f'<text x="{x(stage):.1f}" y="{H - BOTTOM + 20}" text-anchor="middle">'
                   f'{options.part}-{stage}</text>')

    def series(values, colour, dash, label, at):
        points = [(x(s + 1), y(v)) for s, v in enumerate(values) if v is not None]
        path = ' '.join(f'{px:.1f},{py:.1f}' for px, py in points)
        out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="3" '
                   f'stroke-dasharray="{dash}"/>')
        for px, py in points:
            out.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="4.5" fill="{colour}"/>')
        out.append(f'<line x1="{at}" x2="{at + 30}" y1="{H - 14}" y2="{H - 14}" stroke="{colour}" '
                   f'stroke-width="3" stroke-dasharray="{dash}"/>')
        out.append(f'<text x="{at + 36}" y="{H - 10}">{label}</text>')

    if before:
        series(before, '#a39a8a', '7,5', 'before', LEFT)
    series(now, '#c2452d', 'none', 'now', LEFT + 140)
    out.append('</svg>')
    with open(options.out, 'w', encoding='utf-8') as svg:
        svg.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
