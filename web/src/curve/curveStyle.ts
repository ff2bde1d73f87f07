// How the curve's area looks, put in by the script so that the one file's
// own styles stay the tube page's.
const Style = `
#curve-area { display: flex; flex-direction: column; gap: 6px; font: 14px sans-serif; max-height: 100vh; overflow: auto; }
#curve-area .curve-actions { display: flex; flex-wrap: wrap; gap: 4px; align-items: center; }
#curve-area button { min-height: 44px; }
#curve-area .figure-size label { display: inline-flex; align-items: center; min-height: 44px; margin-right: 8px; white-space: nowrap; }
#curve-area .curve-body { display: flex; flex-wrap: wrap; gap: 8px; align-items: flex-start; }
#curve-area canvas.curve { border: 1px solid #ccc; max-width: 100%; }
#curve-area canvas.curve:focus { outline: 2px solid #1f5ab4; }
#curve-area .curve-panel { border-collapse: collapse; font-size: 15px; }
#curve-area .curve-panel td, #curve-area .curve-panel th { padding: 2px 6px; text-align: left; }
#curve-area .curve-panel tr.places td { font-size: 12px; padding-bottom: 6px; }
#curve-area .said { color: #a00; min-height: 1.2em; margin: 0; white-space: pre-line; }
dialog.import { max-width: 90vw; max-height: 90vh; overflow: auto; font: 14px sans-serif; }
dialog.oven { font: 14px sans-serif; }
dialog.oven label select { margin-left: 6px; }
dialog.import th.voltage, dialog.import td.voltage { background: #ffecc8; }
dialog.import th.current, dialog.import td.current { background: #d6eaff; }
dialog.import .choices { display: grid; grid-template-columns: auto; gap: 4px; margin: 8px 0; }
dialog.import .choices label select, dialog.import .choices label input { margin-left: 6px; }
dialog.import .layout { display: flex; gap: 16px; }
dialog.import .layout label select { margin-left: 6px; }
dialog.import .factor-said { color: #a00; margin: 0; }
dialog.import .gas { white-space: pre-line; }
`;

export function addCurveStyle(): void {
  const style = document.createElement('style');
  style.textContent = Style;
  document.head.append(style);
}
